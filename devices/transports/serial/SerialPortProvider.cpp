/*
 * Builds the numbered list of serial ports to probe from the paths in the settings and the ports
 * the system reports. The system is asked anew at each ports() call, so an adapter plugged in
 * later shows up.
 */
#include "SerialPortProvider.h"

#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QSettings>
#include <QStringList>

SerialPortProvider::SerialPortProvider(QMap<int, QString> configured, bool systemPorts)
    : m_configured(std::move(configured))
    , m_systemPorts(systemPorts)
{
}

SerialPortProvider SerialPortProvider::fromSettings(QSettings& settings)
{
    // "Com3" and "com3" both give 3; "Com0" and "Com03" do not match and are skipped.
    static const QRegularExpression key(QStringLiteral("^Com([1-9][0-9]*)$"), QRegularExpression::CaseInsensitiveOption);
    QMap<int, QString> configured;
    settings.beginGroup(QStringLiteral("SerialPorts"));
    for (const QString& name : settings.childKeys()) {
        const QRegularExpressionMatch match = key.match(name);
        const QString path = settings.value(name).toString();
        if (match.hasMatch() && !path.isEmpty())
            configured.insert(match.captured(1).toInt(), path);
    }
    settings.endGroup();
    return SerialPortProvider(configured);
}

QMap<int, QString> SerialPortProvider::ports() const
{
    QMap<int, QString> result = m_configured;
    if (!m_systemPorts)
        return result;
    QStringList found;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        found << info.systemLocation();
    found.sort();
    // A system port already configured under the same path is left out, so it is not listed twice.
    const QList<QString> taken = m_configured.values();
    int number = 1;
    for (const QString& path : found) {
        if (taken.contains(path))
            continue;
        // With 1 and 3 configured, two new paths get 2 and 4.
        while (result.contains(number))
            ++number;
        result.insert(number, path);
    }
    return result;
}
