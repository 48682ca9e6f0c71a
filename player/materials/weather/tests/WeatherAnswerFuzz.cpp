#include "WeatherAnswerFuzz.h"

#include "weather/JsonNesting.h"
#include "weather/WeatherWebClient.h"
#include "weather/Weather_ListData.h"

#include <json/json.h>

#include <cstdlib>
#include <memory>
#include <string>

bool jsonNestingCheckHolds(std::string_view text, int maxDepth)
{
    if (!jsonNestsWithin(text, maxDepth))
        return true;
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["stackLimit"] = maxDepth + 1;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    try {
        reader->parse(text.data(), text.data() + text.size(), &root, &errors);
        return true;
    } catch (const Json::Exception&) {
        return false;
    }
}

void fuzzWeatherAnswer(const uint8_t* data, size_t size)
{
    const std::string body(reinterpret_cast<const char*>(data), size);
    Weather_ListData list;
    WeatherWebClient::acceptAnswer(body, list);
    Weather_Base map;
    WeatherWebClient::acceptAnswer(body, map);
    // A small depth, so that short inputs reach the limit the count guards.
    constexpr int kSmallDepth = 4;
    if (!jsonNestingCheckHolds(body, kSmallDepth))
        std::abort();
}
