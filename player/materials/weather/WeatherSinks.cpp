/*
 * Reads single values from the sinks by key, turning a missing sink or a failed lookup into an
 * empty string.
 */
#include "WeatherSinks.h"

#include "Weather_ListData.h"

namespace {
std::string valueOf(const Weather_Base* sink, const std::string& key)
{
    std::string value;
    // The result can be ignored: a failed get leaves value as it was, here empty.
    if (sink)
        sink->get(key, value);
    return value;
}
} // namespace

std::string WeatherSinks::forecastValue(int day, const std::string& key) const
{
    std::string value;
    if (forecast)
        forecast->get(day, key, value);
    return value;
}

std::string WeatherSinks::observeValue(const std::string& key) const
{
    return valueOf(observe, key);
}

std::string WeatherSinks::airValue(const std::string& key) const
{
    return valueOf(air, key);
}
