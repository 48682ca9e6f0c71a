#pragma once

// What the main window's close paths need of the open project: the menu knows
// whether it has changes, and saving it for the exit writes the project file and
// remembers its path. Without one, there is never anything to save.
class IProjectSession {
public:
    virtual ~IProjectSession() = default;
    // The project was changed since it was last saved.
    virtual bool hasUnsavedChanges() const = 0;
    // Something asks to be saved: changes, or a project that was never saved.
    virtual bool needsSaving() const = 0;
    virtual void markSaved() = 0;
    // Saves the project to its file, or to the default project when it has none.
    virtual void saveForExit() = 0;
};
