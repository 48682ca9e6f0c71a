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
    int drawWidth = 0;
    int drawHeight = 0;

    WeatherData() : MaterialBase(28, "") {}
    int serialize(ILedFile& archive, bool save);
};
