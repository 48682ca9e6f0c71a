/*
 * Builds an icon file name: "12" by day gives "12_0.png", while "1a" or an empty code gives
 * "_0.png".
 */
#include "WeatherIconName.h"

#include <algorithm>

std::string weatherIconName(const std::string& code, WeatherHalf half)
{
    const bool digits = std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
    return (digits ? code : std::string()) + (half == WeatherHalf::Day ? "_0.png" : "_1.png");
}
