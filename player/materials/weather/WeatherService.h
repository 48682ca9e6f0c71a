#pragma once

#include <string>

class QSettings;

// Where the weather web service is and how long a request may take. The host is a
// setting so a site (or a test) can point the player at its own service; the path
// "cws/" and port 8180 are the service's own.
struct WeatherService {
    std::string host = "127.0.0.1";
    int port = 8180;
    int timeoutMs = 5000;

    // "http://<host>:<port>/cws/"
    std::string address() const;

    // From the settings "weather/host", "weather/port" and "weather/timeoutMs"; a
    // missing or unusable one keeps its default.
    static WeatherService fromSettings(const QSettings& settings);
};
