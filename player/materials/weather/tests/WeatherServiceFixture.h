#pragma once

#include "LocalHttpServer.h"
#include "weather/tests/WeatherAnswers.h"
#include "weather/WeatherWebClient.h"
#include "WaitUntil.h"

#include <QString>

#include <ostream>
#include <string>

// Texts in test messages as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The weather service as a local web server with canned answers at the service's
// paths, and a web client pointed at it. The time limit is generous, so a slow
// (loaded or sanitized) run never gives up on an answer and asks again; tests of a
// silent service switch to the short limit.
class WeatherServiceFixture {
public:
    static inline const int kAnswerTimeoutMs = hangDeadlineMs();
    static constexpr int kSilentTimeoutMs = 400;

    WeatherServiceFixture() { client.setService(service()); }

    WeatherService service(int timeoutMs = kAnswerTimeoutMs) const
    {
        WeatherService where;
        where.host = "127.0.0.1";
        where.port = server.port();
        where.timeoutMs = timeoutMs;
        return where;
    }

    // The request target of a service path ("observe?cityId=101", "citylist/01").
    static QString target(const std::string& path) { return QString::fromStdString("/cws//api/1.0/weather/" + path); }

    // An accepted answer holding data (JSON text).
    void answer(const std::string& path, const std::string& data)
    {
        server.setAnswer(target(path), QByteArray::fromStdString(R"({"msg":"Sucess","data":)" + data + "}"));
    }
    void answerBody(const std::string& path, const std::string& body)
    {
        server.setAnswer(target(path), QByteArray::fromStdString(body));
    }

    // Two provinces: 北京 (01) has one city of two districts, 上海 (02) two cities of one each.
    void answerPlaces()
    {
        answer("citylist", R"([{"cityId":"01","name":"北京"},{"cityId":"02","name":"上海"}])");
        answer("citylist/01", R"([{"cityId":"0101","name":"北京"}])");
        answer("citylist/01/0101", R"([{"cityId":"101010100","name":"北京"},{"cityId":"101010200","name":"海淀"}])");
        answer("citylist/02", R"([{"cityId":"0201","name":"上海"},{"cityId":"0202","name":"浦东"}])");
        answer("citylist/02/0201", R"([{"cityId":"101020100","name":"上海"}])");
        answer("citylist/02/0202", R"([{"cityId":"101020600","name":"浦东"}])");
    }

    // The forecast, observation and air answers of one district.
    void answerWeather(const std::string& district)
    {
        const std::string query = "?cityId=" + district;
        answer("forecast7d" + query, WeatherAnswers::kForecast);
        answer("observe" + query, WeatherAnswers::kObserve);
        answer("air" + query, WeatherAnswers::kAir);
    }

    LocalHttpServer server;
    WeatherWebClient client;
};
