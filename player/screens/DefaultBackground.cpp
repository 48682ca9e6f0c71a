/*
 * Builds the path from the program's folder with the platform's separators, without checking that
 * the picture exists.
 */
#include "DefaultBackground.h"

#include <QCoreApplication>
#include <QDir>

QString getDefaultBackgroundPath()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/images/meigui.png");
}
