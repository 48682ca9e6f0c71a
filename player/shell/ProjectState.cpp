#include "ProjectState.h"

#include "archive/DataFolder.h"

#include <QFileInfo>

ProjectState::ProjectState()
    : projectPath_(getUnnamedDirPath() + QStringLiteral("unnamed.kvpro"))
    , lastLoadedPath_(getUnnamedDirPath() + QStringLiteral("led.kvcfg"))
{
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
