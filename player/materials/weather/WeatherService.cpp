/*
 * Builds the service's base address and reads its settings, starting from the defaults and
 * replacing one only with a usable value.
 */
#include "WeatherService.h"

#include <QSettings>

std::string WeatherService::address() const
{
    return "http://" + host + ":" + std::to_string(port) + "/cws/";
}

WeatherService WeatherService::fromSettings(const QSettings& settings)
{
    WeatherService service;
    const QString host = settings.value(QStringLiteral("weather/host")).toString().trimmed();
    if (!host.isEmpty())
        service.host = host.toStdString();
    bool ok = false;
    // A missing or non-numeric setting clears ok; 0 or 65536 converts but is out of range, so 8180
    // stays.
    const int port = settings.value(QStringLiteral("weather/port")).toInt(&ok);
    if (ok && port > 0 && port < 65536)
        service.port = port;
    const int timeoutMs = settings.value(QStringLiteral("weather/timeoutMs")).toInt(&ok);
    if (ok && timeoutMs > 0)
        service.timeoutMs = timeoutMs;
    return service;
}
