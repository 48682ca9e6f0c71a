#pragma once

#include <QString>

// What the menu's project commands ask of the main window. The main window's
// adapter forwards each to its own operation; tests record the calls.
class IMenuHost {
public:
    virtual ~IMenuHost() = default;

    // Drops every act and window of every screen.
    virtual void removeAllContent() = 0;
    // Prepares the screens for a new project; the project becomes unsaved.
    virtual void resetScreensForNewProject() = 0;
    virtual void refreshScreenLists() = 0;
    // Clears the selection frame of the current screen view.
    virtual void clearSelectionFrame() = 0;
    // Brings the screens up to date with a project just loaded.
    virtual void reloadScreens() = 0;

    // Writes the whole program to the path without telling the user; false, with the
    // file at the path as it was, when it could not be written.
    virtual bool saveProject(const QString& path) = 0;
    // False, after the main window has told the user, when the file could not be read.
    virtual bool loadProject(const QString& path) = 0;
    virtual bool loadTemplet(const QString& path) = 0;
    // The last-path file, with the project's path.
    virtual void savePathConfig(const QString& programPath) = 0;
    // "led.kvcfg" in the folder, from the current screen.
    virtual void saveCurrentScreenConfig(const QString& folder) = 0;
    virtual void saveAssistants() = 0;
    virtual void saveStartSettings(const QString& path) = 0;
    virtual void saveScreenLayout(const QString& path) = 0;

    // True when the editor started the first act of the current screen.
    virtual bool playFirstAct() = 0;
    // The same for the first template act of the current screen.
    virtual bool playFirstTempletAct() = 0;
    // A new act on the current screen.
    virtual void addFragmentFromMain() = 0;
    virtual void openScreenDisplayTest(int test) = 0;
    // The configuration program's version text.
    virtual QString configuratorVersion() const = 0;
};
