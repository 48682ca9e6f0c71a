/*
 * Builds each path from the folder of the running executable. The two resource folders go through
 * madeFolderPath, while the other paths are only named. A QCoreApplication must exist before a
 * call, since applicationDirPath depends on it.
 */
#include "archive/ProgramFolder.h"
#include "archive/MadeFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Stays in "/" form; callers append their part and convert the whole path once.
QString programFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

} // namespace

QString getAppDirPath()
{
    return QDir::toNativeSeparators(programFolder());
}

QString getGifIconDirPath()
{
    return madeFolderPath(programFolder() + QStringLiteral("gifIcon/"));
}

QString getMediaLibDirPath()
{
    return madeFolderPath(programFolder() + QStringLiteral("DAZavuzAvi/"));
}

QString getDefaultBackPixPath()
{
    return QDir::toNativeSeparators(programFolder() + QStringLiteral("images/meigui.png"));
}

QString getHelpFilePath()
{
    return QDir::toNativeSeparators(programFolder() + QStringLiteral("VarididIzazorozirod.iro"));
}

QString getManualFilePath()
{
    return QDir::toNativeSeparators(programFolder() + QStringLiteral("OrvexaV5Specification.CHM"));
}
