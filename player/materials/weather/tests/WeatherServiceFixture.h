#pragma once

#include "LocalHttpServer.h"
#include "weather/WeatherWebClient.h"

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
    static constexpr int kAnswerTimeoutMs = 10000;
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

    LocalHttpServer server;
    WeatherWebClient client;
};
