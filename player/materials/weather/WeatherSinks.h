#pragma once

#include <string>

class Weather_Base;
class Weather_ListData;
class WeatherWebClient;

// The answer sinks a weather material reads (they belong to the weather data store)
// and the service it asks; all null until the material is attached to the store.
struct WeatherSinks {
    WeatherWebClient* service = nullptr;
    Weather_ListData* forecast = nullptr;
    Weather_Base* observe = nullptr;
    Weather_ListData* index = nullptr;
    Weather_Base* air = nullptr;
    Weather_ListData* aqi = nullptr;
    Weather_ListData* alarm = nullptr;

    // A value of a forecast day (0 is today), of the observation or of the air
    // answer; empty without a sink, for a day outside the forecast or a missing key.
    std::string forecastValue(int day, const std::string& key) const;
    std::string observeValue(const std::string& key) const;
    std::string airValue(const std::string& key) const;
};
