#include "FolderRemoval.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

constexpr QDir::Filters kEveryEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

bool isInside(const QString& path, const QString& root)
{
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

// False when an attribute file could not be copied: it must not be deleted then.
// An empty keepFolder keeps nothing.
bool keepAttrFile(const QFileInfo& file, const QString& keepFolder)
{
    if (keepFolder.isEmpty() || !file.fileName().contains(QLatin1String(".kvattr")))
        return true;
    const QString copy = QDir(keepFolder).filePath(file.fileName());
    if (QFile::exists(copy) || QFile::copy(file.filePath(), copy))
        return true;
    qWarning() << "Cannot keep" << file.filePath() << "in" << keepFolder;
    return false;
}

// Deletes the files and links of one folder and appends its sub-folders to folders.
bool clearFolder(const QString& folder, const QString& root, const QString& keepFolder, QStringList& folders)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(kEveryEntry);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (!isInside(path, root))
            return false;
        if (entry.isDir() && !entry.isSymLink()) {
            folders.append(path);
            continue;
        }
        if (!entry.isSymLink() && !keepAttrFile(entry, keepFolder))
            return false;
        if (!QFile::remove(path))
            return false;
    }
    return true;
}

// The folder's own path when it is a real folder, not a link and reached through
// no link of its own; empty otherwise. A trailing separator would make the system
// answer for a link's target, so the path is looked at without it.
QString realFolder(const QString& folder)
{
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QFileInfo given(path);
    if (!given.isDir() || given.isSymLink())
        return {};
    const QString parent = QFileInfo(given.absolutePath()).canonicalFilePath();
    const QString root = given.canonicalFilePath();
    if (parent.isEmpty() || root != QDir(parent).filePath(given.fileName()))
        return {};
    return root;
}

bool removeTree(const QString& folder, const QString& keepFolder)
{
    if (folder.isEmpty())
        return false;
    const QString root = realFolder(folder);
    if (root.isEmpty())
        return false;
    QStringList folders{root};
    // The list grows while it is walked.
    for (int i = 0; i < folders.size(); ++i) {
        if (!clearFolder(folders[i], root, keepFolder, folders))
            return false;
    }
    for (int i = folders.size() - 1; i >= 0; --i) {
        if (!QDir().rmdir(folders[i]))
            return false;
    }
    return true;
}

} // namespace

bool removeDirKeepingAttrFiles(const QString& folder, const QString& keepFolder)
{
    return removeTree(folder, keepFolder);
}

bool removeDirTree(const QString& folder)
{
    return removeTree(folder, QString());
}

bool isLinkFreeFolder(const QString& folder)
{
    const QString root = realFolder(folder);
    if (root.isEmpty())
        return false;
    // Linked folders are not entered: the link itself is the answer.
    QDirIterator it(root, kEveryEntry, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isSymLink())
            return false;
    }
    return true;
}
