/*
 * Decides where a save may write without asking, from the project path, the dropped-target flag
 * and the files found on disk at the moment of the call.
 */
#include "ProjectState.h"

#include "LedScreenConfigFile.h"
#include "archive/DataFolder.h"

#include <QFileInfo>

ProjectState::ProjectState()
    : projectPath_(defaultProjectPath())
    , lastLoadedPath_(LedScreenConfigFile::defaultPath())
{
}

QString ProjectState::defaultProjectPath()
{
    return getUnnamedDirPath() + QStringLiteral("unnamed.kvpro");
}

void ProjectState::setProjectPath(const QString& path)
{
    projectPath_ = path.isEmpty() ? getUnnamedDirPath() : path;
}

void ProjectState::setSaveTarget(const QString& path)
{
    setProjectPath(path);
    targetDropped_ = false;
}

QString ProjectState::fileToSaveWithoutAsking() const
{
    // After an empty path was set, the project path is a folder; isFile() turns it down and the
    // default project is used.
    if (!targetDropped_ && QFileInfo(projectPath_).isFile())
        return projectPath_;
    return mayWriteDefaultProject() ? defaultProjectPath() : QString();
}

bool ProjectState::mayWriteDefaultProject() const
{
    return !targetDropped_ || !QFileInfo::exists(defaultProjectPath());
}

bool ProjectState::isAcceptedProgramPath(const QString& path)
{
    if (path.isEmpty())
        return true;
    // Only the last suffix counts: "wall.v2.kvpro" passes, while a bare ".kvpro" has no base name
    // and is refused.
    const QFileInfo info(path);
    // Save Project as keeps a suffix typed in capitals ("WALL1.KVPRO").
    return info.suffix().compare(QLatin1String("kvpro"), Qt::CaseInsensitive) == 0
           && !info.completeBaseName().isEmpty() && !info.isDir();
}
