#include "WeatherWebClient.h"

#include "HttpGet.h"
#include "IKeyValue.h"
#include "JsonNesting.h"

#include <json/json.h>

#include <QUrl>

#include <memory>
#include <vector>

namespace {

constexpr char kSuccess[] = "Sucess"; // the service's own spelling

// The service's answers nest a few levels and hold a few thousand values at most.
// Anybody who can answer in its place (any local user on the default address) could
// send one nested past jsoncpp's stack limit, where it throws, one whose every level
// costs the size of all below it again, or millions of values that cost jsoncpp a
// hundred bytes each: such an answer is refused before it is parsed.
constexpr int kMostNesting = 32;
constexpr size_t kMostValues = 100000;

// The most bytes of keys and values an answer hands its sink: no more than an answer
// may bring, although an object's text is handed over at every level it lies under.
constexpr size_t kMostFlattened = HttpGet::kDefaultMaxBytes;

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

// What flattening hands the sink, held back until the whole answer is flattened:
// an answer is taken whole or not at all, and flattening stops once the answer
// would hand over more than kMostFlattened bytes, which refuses it.
class StagedAnswer {
public:
    void setCount(int32_t count) { steps_.push_back({true, 0, count, {}, {}}); }
    void put(int32_t level, int32_t index, const std::string& key, std::string value)
    {
        bytes_ += key.size() + value.size();
        if (!isFull())
            steps_.push_back({false, level, index, key, std::move(value)});
    }
    bool isFull() const { return bytes_ > kMostFlattened; }

    void handTo(IKeyValue& sink)
    {
        for (Step& step : steps_) {
            if (step.isCount)
                sink.setCount(step.index);
            else
                sink.put(step.level, step.index, step.key, step.value);
        }
    }

private:
    struct Step {
        bool isCount;
        int32_t level;
        int32_t index; // the count, for a count
        std::string key;
        std::string value;
    };
    std::vector<Step> steps_;
    size_t bytes_ = 0;
};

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

std::string WeatherService::address() const
{
    return "http://" + host + ":" + std::to_string(port) + "/cws/";
}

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
    return requestForCity(sink, "/api/1.0/weather/forecast7d", cityId);
}

bool WeatherWebClient::observe(IKeyValue* sink, const std::string& cityId) const
{
    return requestForCity(sink, "/api/1.0/weather/observe", cityId);
}

bool WeatherWebClient::weatherIndex(IKeyValue* sink, const std::string& cityId) const
{
    return requestForCity(sink, "/api/1.0/weather/weatherindex", cityId);
}

bool WeatherWebClient::air(IKeyValue* sink, const std::string& cityId) const
{
    return requestForCity(sink, "/api/1.0/weather/air", cityId);
}

bool WeatherWebClient::aqi(IKeyValue* sink, const std::string& cityId) const
{
    return requestForCity(sink, "/api/1.0/weather/aqi", cityId);
}

bool WeatherWebClient::alarmInfo(IKeyValue* sink, const std::string& cityId) const
{
    return requestForCity(sink, "/api/1.0/weather/alarminfo", cityId);
}

bool WeatherWebClient::cityList(IKeyValue* sink, const std::string& firstKey, const std::string& secondKey) const
{
    std::string path = "/api/1.0/weather/citylist";
    for (const std::string* key : {&firstKey, &secondKey}) {
        if (key->empty())
            break;
        if (!isPlaceKey(*key))
            return false;
        path += "/" + QUrl::toPercentEncoding(QString::fromStdString(*key)).toStdString();
    }
    return request(sink, path);
}

bool WeatherWebClient::requestForCity(IKeyValue* sink, const char* path, const std::string& cityId) const
{
    if (!isPlaceKey(cityId))
        return false;
    return request(sink, path + ("?cityId=" + QUrl::toPercentEncoding(QString::fromStdString(cityId)).toStdString()));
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
    StagedAnswer staged;
    flatten(answer, 0, staged);
    if (staged.isFull())
        return false;
    staged.handTo(sink);
    return true;
}
