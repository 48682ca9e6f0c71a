#pragma once

#include "weather/WeatherItem.h"
#include "weather/WeatherWebClient.h"
#include "weather/Weather_ListData.h"

#include <gtest/gtest.h>

#include <string>

// Canned answers of the weather service, and sinks that hold them as the store's do.
namespace WeatherAnswers {

const std::string kForecastDay =
    R"({"date":"12月13日","tq1":"晴","tq2":"多云","numtq1":"00","numtq2":"01","qw1":"8","qw2":"-3",)"
    R"("fl1":"3级","fl2":"2级","fx1":"北风","fx2":"南风"})";
const std::string kForecast = "[" + kForecastDay + "," + kForecastDay + "," + kForecastDay + "]";
const std::string kObserve =
    R"({"lastUpdate":"2026-12-13 14:00","tq":"晴","numtq":"00","qw":"6","fl":"2级","fx":"北风","sd":"30"})";
const std::string kAir =
    R"({"aqi":"55","pollutant":"pm25","pm25":"40","level":"二级","grade":"良","health":"少数人应减少户外活动",)"
    R"("measure":"一般人群可正常活动"})";

inline void fill(IKeyValue& sink, const std::string& data)
{
    ASSERT_TRUE(WeatherWebClient::acceptAnswer(R"({"msg":"Sucess","data":)" + data + "}", sink));
}

// The six sinks of a store, attached to a material by hand.
struct Sinks {
    Weather_ListData forecast, index, aqi, alarm;
    Weather_Base observe, air;

    void attach(WeatherItem& item, WeatherWebClient* service = nullptr)
    {
        item.setServiceToken(service);
        item.setForecastSink(&forecast);
        item.setObserveSink(&observe);
        item.setIndexSink(&index);
        item.setAirSink(&air);
        item.setAqiSink(&aqi);
        item.setAlarmSink(&alarm);
    }
};

} // namespace WeatherAnswers
