/*
 * Builds the player's folder paths from the system's standard locations. The folders under the
 * data folder go through madeDataSubFolder, which makes them as their path is asked for, while
 * pictures and movies are only named. Nothing is cached, so a folder deleted meanwhile is made
 * again at the next call.
 */
#include "archive/DataFolder.h"
#include "archive/MadeFolder.h"
#include "archive/UserFolders.h"

#include <QDir>
#include <QStandardPaths>

QString dataFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/KVLEDDataV5");
}

namespace {

// relative is empty or ends with a slash, which gives the path its trailing separator: "Log/"
// becomes "KVLEDDataV5/Log/" under the documents.
QString madeDataSubFolder(const QString& relative)
{
    return madeFolderPath(dataFolderPath() + QLatin1Char('/') + relative);
}

// A start folder for file dialogs: named only, never made.
QString namedStandardFolder(QStandardPaths::StandardLocation location)
{
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(location));
}

} // namespace

QString getPlayLogDirPath()
{
    return madeDataSubFolder(QStringLiteral("Log/PlayLog/"));
}

QString getDataDirPath()
{
    // The empty name leaves just the joining slash, so this is the data folder itself.
    return madeDataSubFolder(QString());
}

QString getTempDocDirPath()
{
    return madeDataSubFolder(QStringLiteral("tempDocFolder/"));
}

QString getPicturesPath()
{
    return namedStandardFolder(QStandardPaths::PicturesLocation);
}

QString getMusicPath()
{
    // The slash is added here because writableLocation returns the path without one.
    return madeFolderPath(QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + QLatin1Char('/'));
}

QString getMoviesPath()
{
    return namedStandardFolder(QStandardPaths::MoviesLocation);
}

QString getResourceDirPath()
{
    return madeDataSubFolder(QStringLiteral("Resource/"));
}

QString getBackupDirPath()
{
    return madeDataSubFolder(QStringLiteral("backup/"));
}

QString getTempletDirPath()
{
    return madeDataSubFolder(QStringLiteral("templets/"));
}

QString getUnnamedDirPath()
{
    return madeDataSubFolder(QStringLiteral("unnamed/"));
}

QString getLogDirPath()
{
    return madeDataSubFolder(QStringLiteral("Log/"));
}

QString getMultiLineTextDirPath()
{
    return madeDataSubFolder(QStringLiteral("multilinetxt/"));
}

QString getOutputDirPath()
{
    return madeDataSubFolder(QStringLiteral("output/"));
}
