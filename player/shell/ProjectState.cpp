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

bool ProjectState::isAcceptedProgramPath(const QString& path)
{
    if (path.isEmpty())
        return true;
    const QFileInfo info(path);
    return info.suffix() == QLatin1String("kvpro") && !info.completeBaseName().isEmpty() && !info.isDir();
}
