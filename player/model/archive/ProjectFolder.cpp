#include "archive/ProjectFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct Folder {
    QMutex mutex;
    QString path;
};

// Set on the GUI thread when a project loads, read by materials on any thread.
Folder& folder()
{
    static Folder instance;
    return instance;
}

bool isAbsolute(const QString& path)
{
    // "C:\..." and "\\server\..." are absolute where the project was made.
    return QDir::isAbsolutePath(path) || path.startsWith(QLatin1String("\\\\"))
        || (path.size() > 1 && path.at(1) == QLatin1Char(':'));
}

} // namespace

void setProjectFolder(const QString& path)
{
    QMutexLocker guard(&folder().mutex);
    folder().path = path;
}

QString projectFolder()
{
    QMutexLocker guard(&folder().mutex);
    return folder().path;
}

QString resolveMediaPath(const QString& stored)
{
    if (stored.isEmpty() || isAbsolute(stored))
        return stored;
    QString relative = stored;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString base = projectFolder();
    const auto resolved = [&](const QString& path) {
        return base.isEmpty() ? path : QDir::cleanPath(base + QLatin1Char('/') + path);
    };
    // A backup's document names its media "./resources/<sum>.<suffix>" while the
    // media lie in its folder "Resource".
    const QString backupMedia = QStringLiteral("resources/");
    const QString clean = QDir::cleanPath(relative);
    if (clean.startsWith(backupMedia) && !QFileInfo::exists(resolved(clean))) {
        const QString inMediaFolder = QStringLiteral("Resource/") + clean.mid(backupMedia.size());
        if (QFileInfo::exists(resolved(inMediaFolder)))
            return resolved(inMediaFolder);
    }
    return resolved(relative);
}
