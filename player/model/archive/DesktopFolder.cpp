/*
 * Appends the separator to Qt's desktop location and makes nothing on disk.
 */
#include "archive/DesktopFolder.h"

#include <QDir>
#include <QStandardPaths>

QString getDesktopPath()
{
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QLatin1Char('/'));
}
