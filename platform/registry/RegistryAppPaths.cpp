/*
 * Answers a registry lookup from the machine's own programs: a key is matched whole against three
 * fixed names, and only a match leads to a search for the converter, made afresh at each call.
 */
#include "RegistryAppPaths.h"

#include "OfficeConverter.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace {

bool isOfficeAppKey(const QString& key)
{
    static const QString prefix = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\");
    static const QStringList apps{QStringLiteral("Winword.exe"), QStringLiteral("excel.exe"),
                                  QStringLiteral("powerpnt.exe")};
    for (const QString& app : apps) {
        if (key.compare(prefix + app, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString converterPath()
{
    const QString program = ConverterSettings().program;
    // An absolute path counts only if it is executable; a bare name is searched for on PATH.
    if (QDir::isAbsolutePath(program))
        return QFileInfo(program).isExecutable() ? program : QString();
    return QStandardPaths::findExecutable(program);
}

} // namespace

QString RegistryAppPaths::pathValue(const QString& key)
{
    return isOfficeAppKey(key) ? converterPath() : QString();
}
