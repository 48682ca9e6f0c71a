#include "WeatherWebClient.h"

#include "HttpGet.h"
#include "IKeyValue.h"
#include "JsonNesting.h"
#include "StagedAnswer.h"
#include "WeatherFetch.h"

#include <json/json.h>

#include <QUrl>

#include <memory>

namespace {

constexpr char kSuccess[] = "Sucess"; // the service's own spelling

// The service's answers nest a few levels and hold a few thousand values at most.
// Anybody who can answer in its place (any local user on the default address) could
// send one nested past jsoncpp's stack limit, where it throws, one whose every level
// costs the size of all below it again, or millions of values that cost jsoncpp a
// hundred bytes each: such an answer is refused before it is parsed.
constexpr int kMostNesting = 32;
constexpr size_t kMostValues = 100000;

bool parseJson(const std::string& text, Json::Value& root)
{
    if (!jsonFitsWithin(text, kMostNesting, kMostValues))
        return false;
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["stackLimit"] = kMostNesting + 1;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const Json::Exception&) {
        // Not expected after the count; an answer is never worth the process.
        return false;
    }
}

// A value as compact JSON text: indented text grows with the depth of every line.
// UTF-8 stays as it is, so answers in Chinese keep their text.
std::string jsonText(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    builder["precision"] = 15;
    return Json::writeString(builder, value);
}

// What a scalar stores: a string's own text, anything else its JSON text.
std::string scalarText(const Json::Value& value)
{
    return value.isString() ? value.asString() : jsonText(value);
}

// How deep an answer is walked: the service's answers are a few levels deep, and a
// deeper one would cost its size again at each level.
constexpr int kMaxLevel = 16;

void flatten(const Json::Value& value, int level, StagedAnswer& staged)
{
    if (value.isArray() || value.isNull()) {
        staged.setCount(static_cast<int32_t>(value.size()));
        for (Json::ArrayIndex i = 0; i < value.size() && !staged.isFull(); ++i) {
            const Json::Value& element = value[i];
            if (!element.isObject())
                continue;
            for (const std::string& name : element.getMemberNames())
                staged.put(level, static_cast<int32_t>(i), name, scalarText(element[name]));
        }
        return;
    }
    if (!value.isObject())
        return;
    // getMemberNames is in ascending byte order, as the sinks expect.
    for (const std::string& name : value.getMemberNames()) {
        if (staged.isFull())
            return;
        const Json::Value& member = value[name];
        if (member.isObject() || member.isNull()) {
            if (level < kMaxLevel)
                flatten(member, level + 1, staged);
            // Written only now, so that no level holds its text while the levels
            // below are walked, and only while there is room for it.
            if (!staged.isFull())
                staged.put(level, -1, name, jsonText(member));
        } else if (member.isArray()) {
            if (level < kMaxLevel)
                flatten(member, level + 1, staged);
        } else {
            staged.put(level, -1, name, scalarText(member));
        }
    }
}

} // namespace

WeatherWebClient::WeatherWebClient(WeatherService service) : service_(std::move(service))
{
}

void WeatherWebClient::setService(const WeatherService& service)
{
    std::lock_guard<std::mutex> guard(mutex_);
    service_ = service;
}

WeatherService WeatherWebClient::service() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return service_;
}

bool WeatherWebClient::isPlaceKey(const std::string& key)
{
    if (key.empty())
        return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

bool WeatherWebClient::forecast7d(IKeyValue* sink, const std::string& cityId) const
{
    return requestForCity(sink, kForecastPath, cityId);
}

bool WeatherWebClient::observe(IKeyValue* sink, const std::string& cityId) const
{
    return requestForCity(sink, kObservePath, cityId);
}

bool WeatherWebClient::weatherIndex(IKeyValue* sink, const std::string& cityId) const
{
    return requestForCity(sink, kIndexPath, cityId);
}

bool WeatherWebClient::air(IKeyValue* sink, const std::string& cityId) const
{
    return requestForCity(sink, kAirPath, cityId);
}

bool WeatherWebClient::aqi(IKeyValue* sink, const std::string& cityId) const
{
    return requestForCity(sink, kAqiPath, cityId);
}

bool WeatherWebClient::alarmInfo(IKeyValue* sink, const std::string& cityId) const
{
    return requestForCity(sink, kAlarmPath, cityId);
}

bool WeatherWebClient::cityList(IKeyValue* sink, const std::string& firstKey, const std::string& secondKey) const
{
    const std::string target = cityListTarget(firstKey, secondKey);
    return !target.empty() && request(sink, target);
}

std::string WeatherWebClient::cityListTarget(const std::string& firstKey, const std::string& secondKey)
{
    std::string path = "/api/1.0/weather/citylist";
    for (const std::string* key : {&firstKey, &secondKey}) {
        if (key->empty())
            break;
        if (!isPlaceKey(*key))
            return {};
        path += "/" + QUrl::toPercentEncoding(QString::fromStdString(*key)).toStdString();
    }
    return path;
}

std::string WeatherWebClient::cityTarget(const char* path, const std::string& cityId)
{
    if (!isPlaceKey(cityId))
        return {};
    return path + ("?cityId=" + QUrl::toPercentEncoding(QString::fromStdString(cityId)).toStdString());
}

bool WeatherWebClient::requestForCity(IKeyValue* sink, const char* path, const std::string& cityId) const
{
    const std::string target = cityTarget(path, cityId);
    return !target.empty() && request(sink, target);
}

std::shared_ptr<WeatherFetch> WeatherWebClient::fetch(std::vector<std::string> targets,
                                                      std::function<void()> done) const
{
    return WeatherFetch::start(service(), std::move(targets), std::move(done));
}

bool WeatherWebClient::request(IKeyValue* sink, const std::string& pathAndQuery) const
{
    if (!sink)
        return false;
    const WeatherService where = service();
    // The address ends with "/" and every path begins with one: the service is
    // reached with the two slashes between "cws" and "api".
    const QUrl url(QString::fromStdString(where.address() + pathAndQuery), QUrl::StrictMode);
    const QByteArray body = HttpGet(where.timeoutMs).get(url);
    if (body.isEmpty())
        return false;
    return acceptAnswer(body.toStdString(), *sink);
}

bool WeatherWebClient::acceptAnswer(const std::string& body, IKeyValue& sink)
{
    StagedAnswer staged;
    if (!stageAnswer(body, staged))
        return false;
    staged.handTo(sink);
    return true;
}

bool WeatherWebClient::stageAnswer(const std::string& body, StagedAnswer& staged)
{
    std::string data;
    {
        Json::Value root;
        if (!parseJson(body, root) || !root.isObject())
            return false;
        const Json::Value& msg = root["msg"];
        if (!msg.isString() || msg.asString() != kSuccess)
            return false;
        data = jsonText(root["data"]);
    } // the whole answer is let go before its data is parsed again
    Json::Value answer;
    if (!parseJson(data, answer))
        return false;
    data = std::string();
    flatten(answer, 0, staged);
    return !staged.isFull();
}
