#pragma once

#include <string>

enum class WeatherHalf { Day = 0, Night = 1 };

// The icon file of a weather code: the code, "_", then "0.png" for the day half or
// "1.png" for the night half. The code comes from the service's answer, so only
// digits count: any other code becomes none, and the name never leaves its folder.
std::string weatherIconName(const std::string& code, WeatherHalf half);
