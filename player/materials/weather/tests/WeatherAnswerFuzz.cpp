/*
 * Feeds one input to the answer parser twice and cross-checks the counting pass against jsoncpp's
 * own parse, aborting on a disagreement so that a run stops there.
 */
#include "WeatherAnswerFuzz.h"

#include "weather/JsonNesting.h"
#include "weather/WeatherWebClient.h"
#include "weather/Weather_ListData.h"

#include <json/json.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Counts the value itself and whatever it holds, so [1,[2]] gives 4 and a scalar gives 1.
size_t valuesIn(const Json::Value& value)
{
    size_t count = 1;
    for (const Json::Value& inner : value)
        count += valuesIn(inner);
    return count;
}

} // namespace

bool jsonCountsHold(std::string_view text, int maxDepth, size_t maxValues)
{
    if (!jsonFitsWithin(text, maxDepth, maxValues))
        return true;
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["stackLimit"] = maxDepth + 1;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    try {
        // A text jsoncpp rejects passes as well; what fails is a parse with too many values, or
        // the exception thrown at the stack limit.
        return !reader->parse(text.data(), text.data() + text.size(), &root, &errors) || valuesIn(root) <= maxValues;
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
    // Small limits, so that short inputs reach the limits the counts guard.
    constexpr int kSmallDepth = 4;
    constexpr size_t kFewValues = 8;
    if (!jsonCountsHold(body, kSmallDepth, kFewValues))
        std::abort();
}
