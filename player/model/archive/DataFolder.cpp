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
QString madeDataSubFolder(const QString& relative)
{
    const QString folder = dataFolderPath() + QLatin1Char('/') + relative;
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder);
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

QString getResourceDirPath()
{
    return madeDataSubFolder(QStringLiteral("Resource/"));
}
