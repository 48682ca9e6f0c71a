/*
 * Makes the documents location with its missing parents, then returns its path even when that
 * fails.
 */
#include "archive/DocumentsFolder.h"

#include <QDir>
#include <QStandardPaths>

QString getDocumentsPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder + QLatin1Char('/'));
}
