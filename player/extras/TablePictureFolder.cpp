/*
 * Derives a table's picture folder from the path of its file, and empties the two sub-folders
 * inside it.
 */
#include "TablePictureFolder.h"

#include "TableFolders.h"

#include <QCryptographicHash>
#include <QFileInfo>

QString tablePictureFolder(const QString& tempDocFolder, const QString& tablePath)
{
    const QFileInfo file(tablePath);
    // "a.b.kvtbs" gives "a"; an empty path or a name starting with a dot gives nothing and falls
    // back to "table".
    QString base = file.fileName().section(QLatin1Char('.'), 0, 0);
    if (base.isEmpty())
        base = QStringLiteral("table");
    // The first 8 hex digits of the digest are kept.
    const QByteArray digest =
        QCryptographicHash::hash(file.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    return tempDocFolder + base + QLatin1Char('_') + QString::fromLatin1(digest);
}

void clearPictureFolders(const QString& pictureFolder)
{
    for (const char* name : {"Common", "MoveUpConnect"}) {
        const QString folder = pictureFolder + QLatin1Char('/') + QLatin1String(name);
        if (!QFileInfo(folder).isSymLink())
            deleteFolderFiles(folder);
    }
}
