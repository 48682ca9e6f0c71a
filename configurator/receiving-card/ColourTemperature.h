#pragma once

#include <QString>

// The colour-temperature presets of the hue list ("Standard" to "Bright Colored",
// then "Custom") as red, green and blue shares of 0 to 255, and how a share is
// shown as a percentage.
namespace ColourTemperature {

constexpr int kCustom = 5;

struct Shares {
    int red;
    int green;
    int blue;
};

// The preset of a hue index; 255, 255, 255 for "Custom" and any other index.
Shares presetOf(int hue);
// The hue whose preset the shares are; kCustom when none is.
int hueOf(int red, int green, int blue);
// "89%" for 229: the integer part of share / 2.55.
QString percentText(int share);
// The gamma a slider value stands for: 1 + 0.05 x value in single precision, six
// significant digits.
QString gammaText(int gamma);

} // namespace ColourTemperature
