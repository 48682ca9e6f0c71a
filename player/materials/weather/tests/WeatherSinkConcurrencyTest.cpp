#include "weather/WeatherWebClient.h"
#include "weather/Weather_ListData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

// The store fills a sink on the GUI thread while a playing material reads it on the
// engine's thread: every value read is one that some answer held.
TEST(WeatherSinkConcurrency, ReadersSeeWholeValuesWhileAnswersArrive)
{
    Weather_ListData forecast;
    const std::string shortAnswer = R"({"msg":"Sucess","data":[{"tq1":"晴"}]})";
    const std::string longAnswer = R"({"msg":"Sucess","data":[{"tq1":"多云"},{"tq1":"雨"},{"tq1":"雪"}]})";
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 300; ++i)
            ASSERT_TRUE(WeatherWebClient::acceptAnswer(i % 2 ? longAnswer : shortAnswer, forecast));
        done = true;
    });
    int reads = 0;
    while (!done || reads == 0) {
        for (int day = 0; day < 3; ++day) {
            std::string value;
            if (forecast.get(day, "tq1", value)) {
                EXPECT_TRUE(value == "晴" || value == "多云" || value == "雨" || value == "雪") << value;
            }
        }
        ++reads;
    }
    writer.join();
}

} // namespace
