/*
 * Forwards documents and desktop to their own functions and makes pictures and music through
 * madeFolderPath; desktop alone is not created.
 */
#include "archive/UserFolders.h"
#include "archive/DesktopFolder.h"
#include "archive/DocumentsFolder.h"
#include "archive/MadeFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString madeStandardFolder(QStandardPaths::StandardLocation location)
{
    // The slash is added here because madeFolderPath keeps a trailing separator but adds none.
    return madeFolderPath(QStandardPaths::writableLocation(location) + QLatin1Char('/'));
}

} // namespace

QString getDocumentsDirPath()
{
    return getDocumentsPath();
}

QString getPicturesDirPath()
{
    return madeStandardFolder(QStandardPaths::PicturesLocation);
}

QString getMusicDirPath()
{
    return madeStandardFolder(QStandardPaths::MusicLocation);
}

QString getDesktopDirPath()
{
    return getDesktopPath();
}
