/*
 * Empties, makes and removes single folders for the table's pictures, one level at a time.
 */
#include "TableFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool deleteFolderFiles(const QString& path)
{
    const QDir folder(path);
    if (!folder.exists())
        return false;
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files))
        QFile::remove(file.absoluteFilePath());
    return true;
}

bool makeFolder(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    // mkdir fails while the parent is missing, so nested folders have to be made from the outside
    // in.
    return QDir(native).exists() || QDir().mkdir(native);
}

bool removeFolder(const QString& path)
{
    QDir folder(path);
    if (!folder.exists())
        return true;
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (!QFile::remove(file.absoluteFilePath()))
            return false;
    // rmdir takes away an empty folder only, which is why the files go first.
    return QDir().rmdir(folder.absolutePath());
}
