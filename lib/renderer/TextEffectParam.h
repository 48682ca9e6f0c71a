#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The colourful text's settings record, as the player fills it for a colourful text
// material and hands it to a renderer object by value. Field order and the defaults
// are those of a new record; the material sets the rest.
struct TextEffectParam {
    QString text;                              // every UTF-16 unit becomes one glyph
    QString fontFace = QStringLiteral("楷体");
    std::int32_t fontSize = 10;                // pixels; used only when above 0
    std::int32_t colourEffect = 0;             // 0 to 41
    std::vector<std::uint32_t> colours;        // red in bits 0..7, green 8..15, blue 16..23
    bool bold = true;
    std::int32_t textStyle = 0;                // 0 solid, 1 outline, 2 shadowed, 3 lit relief
    bool italic = false;
    bool continuous = true;                    // horizontal scrolls repeat without a gap
    std::int32_t speed = 1;                    // 1 is slow; used only when >= 0
    std::int32_t spinX = 0;                    // degrees per frame; used only when >= 0
    std::int32_t spinY = 0;
    std::int32_t letterSpacing = 0;            // twentieths of the em; used only when >= 0
    std::int32_t topOffset = -1;               // pixels from the area's top to the line's top
    std::int32_t effect = 3;                   // text effect 0 to 39
    std::int32_t variant = 402;                // variant of effect 0, 402 to 406
    std::int32_t repeatCount = 1;
    std::int32_t pauseMs = 5000;
    std::int32_t width = 1000;                 // the drawing area in pixels
    std::int32_t height = 1000;
    std::int32_t angleZ = 0;                   // degrees about z for every glyph
};
