/*
 * Reads the system's name from a file of KEY=value lines and supplies a level setter that ignores
 * its argument.
 */
#include "SystemSettings.h"

#include <QFile>

namespace SystemSettings {

namespace {

QString unquoted(QString value)
{
    // A lone quote is both first and last character; the size check leaves it as it is.
    if (value.size() >= 2 && (value.startsWith('"') || value.startsWith('\'')) && value.endsWith(value.front()))
        value = value.mid(1, value.size() - 2);
    return value;
}

} // namespace

QString getOsName(const QString& osReleasePath)
{
    QFile file(osReleasePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString name;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1String("PRETTY_NAME=")))
            return unquoted(line.mid(12));
        // Kept while reading goes on, since PRETTY_NAME may still follow and wins.
        if (line.startsWith(QLatin1String("NAME=")))
            name = unquoted(line.mid(5));
    }
    return name;
}

} // namespace SystemSettings

int SetAccelerationLevel(int /*level*/)
{
    return 0;
}
