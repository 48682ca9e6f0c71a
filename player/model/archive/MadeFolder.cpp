/*
 * Makes the folder first and returns its path whether or not that worked.
 */
#include "archive/MadeFolder.h"

#include <QDir>

QString madeFolderPath(const QString& folder)
{
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder);
}
