#pragma once

#include "WeatherService.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class IKeyValue;
class StagedAnswer;
class WeatherFetch;

// Fetches one answer of the weather web service and flattens its "data" into a
// key/value sink. Each request blocks the calling thread until the answer is there
// or the time limit has passed; true only when an answer was accepted (its "msg" is
// the service's "Sucess") and flattened. A failed request leaves the sink as it was.
// A thread that must not wait (the engine's) fetches instead: the requests run on a
// thread of their own and it takes the answers when they are done.
//
// City identifiers (and city list keys) must be made of ASCII letters and digits,
// as the service's are; any other is refused without a request. The client keeps no
// state between requests but its service address, which another thread may change.
class WeatherWebClient {
public:
    // The service's paths of a place's answers.
    static constexpr const char* kForecastPath = "/api/1.0/weather/forecast7d";
    static constexpr const char* kObservePath = "/api/1.0/weather/observe";
    static constexpr const char* kIndexPath = "/api/1.0/weather/weatherindex";
    static constexpr const char* kAirPath = "/api/1.0/weather/air";
    static constexpr const char* kAqiPath = "/api/1.0/weather/aqi";
    static constexpr const char* kAlarmPath = "/api/1.0/weather/alarminfo";

    explicit WeatherWebClient(WeatherService service = {});

    void setService(const WeatherService& service);
    WeatherService service() const;

    bool forecast7d(IKeyValue* sink, const std::string& cityId) const;
    bool observe(IKeyValue* sink, const std::string& cityId) const;
    bool weatherIndex(IKeyValue* sink, const std::string& cityId) const;
    bool air(IKeyValue* sink, const std::string& cityId) const;
    bool aqi(IKeyValue* sink, const std::string& cityId) const;
    bool alarmInfo(IKeyValue* sink, const std::string& cityId) const;
    // The list of one level of places: provinces without keys, a province's cities
    // with its key, a city's districts with both.
    bool cityList(IKeyValue* sink, const std::string& firstKey = {}, const std::string& secondKey = {}) const;

    // Asks for each target in turn (cityTarget, cityListTarget) off the calling
    // thread, with the time limit of the service as it is now (WeatherFetch).
    std::shared_ptr<WeatherFetch> fetch(std::vector<std::string> targets, std::function<void()> done) const;
    // The target of a place's answer; empty for an identifier that is not a place key.
    static std::string cityTarget(const char* path, const std::string& cityId);
    // The target of a city list; empty for a key that is not a place key.
    static std::string cityListTarget(const std::string& firstKey = {}, const std::string& secondKey = {});

    // Checks a reply body and flattens its "data" into the sink; false, with the sink
    // untouched, for anything but an object whose "msg" is "Sucess", for a body nested
    // deeper (32 levels) or holding more values (100,000) than any answer of the
    // service, and for one that would hand the sink more than 4 MiB of text.
    static bool acceptAnswer(const std::string& body, IKeyValue& sink);
    // The same check, the answer held back in staged (empty before) for its sink.
    static bool stageAnswer(const std::string& body, StagedAnswer& staged);
    static bool isPlaceKey(const std::string& key);

private:
    bool requestForCity(IKeyValue* sink, const char* path, const std::string& cityId) const;
    bool request(IKeyValue* sink, const std::string& pathAndQuery) const;

    mutable std::mutex mutex_;
    WeatherService service_;
};
