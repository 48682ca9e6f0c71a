#pragma once

#include "records/MaterialBase.h"

// The record of a weather material (type 28). Its file keeps only the weather
// settings: the common part is not stored, and the record's own name is the
// material's display name.
struct WeatherData : MaterialBase {
    std::string name = "天气预报";
    std::string fontStr = "Arial";
    int size = 11;
    bool blod = false;
    bool italic = false;
    bool underline = false;
    int fontColorName = 0xFFFFFF;
    int timeLast = 60; // seconds
    int speed = 5;
    int midStay = 1;
    std::string countyName = "中国";
    std::string provinceName = "北京";
    std::string cityName = "北京";
    std::string region = "北京";
    std::string countryId;
    std::string cityId = "CH01";
    std::string preCityId;
    std::string dirctCityId;
    bool displayForage = true;
    bool displayTempr = true;
    bool displaywindPower = true;
    bool displayHum = true;
    bool displayAir = true;
    bool displayWearing = true;
    bool displayUltr = false;
    bool displayMovement = false;
    int drawMode = 0;

    // Not stored: the drawing size, taken from the material's window.
    int drawWidth = 128;
    int drawHeight = 128;

    // Not stored: the labels the layouts draw beside the values (UTF-8).
    std::string dayLabel = "昼 ";
    std::string nightLabel = "夜 ";
    std::string weatherLabel = "天气：";
    std::string temperatureLabel = "气温：";
    std::string windForceLabel = "风力：";
    std::string windDirectionLabel = "风向：";
    std::string humidityLabel = "湿度：";

    // Not stored: the last answers the weather data store copied in, named after
    // the service's keys, and the icon file names made from the weather codes.
    std::string tq1, tq2, numtq1, numtq2, qw1, qw2, fl1, numfl1, fl2, numfl2, fx1, numfx1, fx2, numfx2, date;
    std::string dayIconName, nightIconName;
    std::string lastUpdate, sd, iconName;
    std::string aqi, pollutant, pm25, pm10, so2, no2, level, grade, color, health, measure;

    WeatherData() : MaterialBase(28, "") {}
    int serialize(ILedFile& archive, bool save);
};
