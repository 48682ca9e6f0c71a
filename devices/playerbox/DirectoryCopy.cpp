#include "DirectoryCopy.h"

#include "CheckedSaveFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DirectoryCopy {
namespace {

bool copyFile(const QFileInfo& source, const QString& target, bool replace)
{
    // A pipe or device would block the copy or never end: only plain files are copied.
    if (!source.isFile())
        return false;
    const QFileInfo existing(target);
    // A link in the target could lead the copy out of its folder.
    if (existing.isSymLink() || (!replace && existing.exists()))
        return false;
    QFile in(source.filePath());
    CheckedSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open())
        return false;
    constexpr qint64 kChunk = 64 * 1024;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty() || out.device().write(chunk) != chunk.size()) {
            out.cancel();
            return false;
        }
    }
    out.device().setPermissions(source.permissions());
    return out.commit();
}

// A folder inside the target that is a link could lead the copy out of the target.
bool copyFolder(const QString& source, const QString& target, bool replace)
{
    return !QFileInfo(target).isSymLink() && copyDirectoryFiles(source, target, replace);
}

} // namespace

bool copyDirectoryFiles(const QString& source, const QString& target, bool replace)
{
    const QDir targetDir(target);
    if (!targetDir.exists() && !QDir().mkpath(target))
        return false;
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink()) {
            qDebug() << "Folder copy leaves out the symbolic link" << entry.filePath();
            continue;
        }
        const QString to = targetDir.filePath(entry.fileName());
        const bool copied = entry.isDir() ? copyFolder(entry.filePath(), to, replace) : copyFile(entry, to, replace);
        if (!copied) {
            qWarning() << "Folder copy failed at" << entry.filePath();
            return false;
        }
    }
    return true;
}

} // namespace DirectoryCopy
