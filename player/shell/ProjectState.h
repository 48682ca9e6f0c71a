#pragma once

#include <QString>

// The open project as the rest of the player sees it: the project file's path,
// the last project file loaded, whether the project equals its last saved or
// loaded state, whether it has never been given a file, and the backup marker
// that the screen layout file keeps.
class ProjectState {
public:
    // The default project "unnamed.kvpro" in the default project folder; unsaved.
    ProjectState();

    QString projectPath() const { return projectPath_; }
    // An empty path sets the default project folder itself.
    void setProjectPath(const QString& path);
    // The program now is that file's (empty: a new project's, whose file is the
    // default project): setProjectPath, and saves may write there again.
    void setSaveTarget(const QString& path);
    // The start-up project could not be loaded: the program on the screens belongs
    // to no file until it is saved under a chosen name, loaded or made anew.
    void dropSaveTarget() { targetDropped_ = true; }
    // The file a save may write without asking where: the project's own file, or
    // the default project for a project that has none. Empty when the program
    // belongs to no file and the default project exists: writing it there would
    // lose a project nobody chose to replace.
    QString fileToSaveWithoutAsking() const;
    // Whether the default project may be written without asking: not while the
    // program belongs to no file and the default project holds one.
    bool mayWriteDefaultProject() const;
    QString lastLoadedPath() const { return lastLoadedPath_; }
    void setLastLoadedPath(const QString& path) { lastLoadedPath_ = path; }

    bool isSaved() const { return saved_; }
    void setSaved(bool saved) { saved_ = saved; }
    bool isUntitled() const { return untitled_; }
    void setUntitled(bool untitled) { untitled_ = untitled; }
    // The project changed since it was last saved or loaded.
    bool hasUnsavedChanges() const { return !saved_; }
    // Changes, or a project that was never given a file.
    bool needsSaving() const { return !saved_ || untitled_; }

    bool backuped() const { return backuped_; }
    void setBackuped(bool backuped) { backuped_ = backuped; }

    // "unnamed.kvpro" in the default project folder.
    static QString defaultProjectPath();

    // Whether a path read from a file may become the project path: empty, or naming
    // a ".kvpro" file (in any case). Anything else would later decide where saves write.
    static bool isAcceptedProgramPath(const QString& path);

private:
    QString projectPath_;
    QString lastLoadedPath_;
    bool saved_ = false;
    bool untitled_ = false;
    bool backuped_ = false;
    bool targetDropped_ = false;
};
