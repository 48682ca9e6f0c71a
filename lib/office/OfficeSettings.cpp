/*
 * Builds the defaults from the user's documents folder; resourceFolder ends in a separator because
 * file names are appended to it directly.
 */
#include "OfficeSettings.h"

#include <QDir>
#include <QStandardPaths>

OfficeSettings OfficeSettings::defaults()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    OfficeSettings settings;
    settings.dataFolder = documents + QStringLiteral("/KVLEDDataV5");
    settings.resourceFolder = QDir::toNativeSeparators(documents + QStringLiteral("/KVLEDData/Resource/"));
    return settings;
}
