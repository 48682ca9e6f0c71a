#include "archive/DataFolder.h"

#include <QDir>
#include <QStandardPaths>

QString dataFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/KVLEDDataV5");
}

namespace {

// A folder under the data folder, made when missing, in native separators with a
// trailing one.
QString madeFolderPath(const QString& folder)
{
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder);
}

QString madeDataSubFolder(const QString& relative)
{
    return madeFolderPath(dataFolderPath() + QLatin1Char('/') + relative);
}

} // namespace

QString getPlayLogDirPath()
{
    return madeDataSubFolder(QStringLiteral("Log/PlayLog/"));
}

QString getDataDirPath()
{
    return madeDataSubFolder(QString());
}

QString getTempDocDirPath()
{
    return madeDataSubFolder(QStringLiteral("tempDocFolder/"));
}

QString getPicturesPath()
{
    return madeFolderPath(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QLatin1Char('/'));
}

QString getMusicPath()
{
    return madeFolderPath(QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + QLatin1Char('/'));
}

QString getMoviesPath()
{
    return madeFolderPath(QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + QLatin1Char('/'));
}

QString getResourceDirPath()
{
    return madeDataSubFolder(QStringLiteral("Resource/"));
}
