#pragma once

#include <QRgb>

#include <cstdlib>

// Whether a pixel is the expected colour within a tolerance per channel: lossy
// media (GIF palettes, video's YUV) do not give the exact value back.
inline bool isNearColour(QRgb actual, QRgb expected, int tolerance = 8)
{
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance && std::abs(qGreen(actual) - qGreen(expected)) <= tolerance
        && std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}
