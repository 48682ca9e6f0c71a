#include "archive/DataFolder.h"

#include <QDir>
#include <QStandardPaths>

QString dataFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/KVLEDDataV5");
}

QString getPlayLogDirPath()
{
    const QString folder = dataFolderPath() + QStringLiteral("/Log/PlayLog/");
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder);
}

QString getDataDirPath()
{
    const QString folder = dataFolderPath() + QLatin1Char('/');
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder);
}
