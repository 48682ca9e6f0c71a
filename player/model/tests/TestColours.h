#pragma once

#include <QRgb>

// The pure colours the model tests paint with, as 0xRRGGBB. Frames on screen
// are compared without alpha; pictures compared pixel by pixel take opaque().
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kGreen = 0x00FF00;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kWhite = 0xFFFFFF;

constexpr QRgb opaque(QRgb rgb)
{
    return 0xFF000000u | rgb;
}
