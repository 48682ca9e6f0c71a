#include "WeatherAnswerFuzz.h"

#include "weather/WeatherWebClient.h"
#include "weather/Weather_ListData.h"

#include <string>

void fuzzWeatherAnswer(const uint8_t* data, size_t size)
{
    const std::string body(reinterpret_cast<const char*>(data), size);
    Weather_ListData list;
    WeatherWebClient::acceptAnswer(body, list);
    Weather_Base map;
    WeatherWebClient::acceptAnswer(body, map);
}
