#pragma once

#include <QList>

#include <cstdint>

// One point of a sending card's automatic-brightness map: the ambient light
// (Lm) and the screen brightness (%) the card sets for it.
struct AutoBrightnessPoint {
    int environment = 0;
    int brightness = 0;
};

inline bool operator==(const AutoBrightnessPoint& a, const AutoBrightnessPoint& b)
{
    return a.environment == b.environment && a.brightness == b.brightness;
}

// A sending card's automatic-brightness map as the settings page keeps it:
// whether the card follows the ambient light, where its sensor sits (0 the
// multi-function card, 1 the sending card) and up to 16 points; the
// environment value 65000 marks a free place.
struct sct_autoBrightness {
    uint8_t enable = 0;
    int32_t sensorLocation = 0;
    QList<AutoBrightnessPoint> points;
};

using p_sct_autoBrightness = sct_autoBrightness*;
