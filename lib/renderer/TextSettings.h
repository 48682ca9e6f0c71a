#pragma once

#include "TextEffectParam.h"

#include <QString>

#include <cstdint>
#include <vector>

// One entry of the colour list: the value as passed and its channels in 0..1.
struct TextColour {
    std::uint32_t value = 0;
    float red = 0;
    float green = 0;
    float blue = 0;

    // Red in the low byte, as the record passes it.
    static TextColour fromValue(std::uint32_t value);
};

// What a colourful text record becomes inside the renderer. Positions are GL units of
// the area (-1..1); a glyph is built in em units and scaled by sizeFactor and the units.
struct TextSettings {
    int copies = 1;               // copies of the text a continuous scroll holds
    float bottomEdge = -1;
    float topEdge = 1;
    float sizeFactor = 0;         // fontSize × 0.002
    float unitX = 1;              // 1000 / area width
    float unitY = 1;              // 1000 / area height
    float unitZ = 1;
    int areaWidth = 1000;
    int areaHeight = 1000;
    QString text;
    QString fontFace = QStringLiteral("华文隶书");
    int colourEffect = 0;
    std::vector<TextColour> colours;
    bool bold = true;
    int textStyle = 0;
    bool italic = false;
    bool continuous = true;
    float step = 0.01f;           // GL units per frame
    float spinX = 0;              // degrees per frame
    float spinY = 0;
    float spacing = 0;            // extra advance in em units
    float lineTop = 0;            // top of the line in GL units
    int variant = 402;
    int effect = 0;
    int repeatCount = 1;
    int pauseMs = 1000;
    float rawSpeed = 1;
    float baseAngleX = 0;
    float baseAngleY = 0;
    float baseAngleZ = 0;

    // Back to the defaults; sizeFactor, unitZ, the colours and the effect stay.
    void reset();
    void setColours(const std::vector<std::uint32_t>& values);
    // Takes the record (all but its text), then derives the per-effect settings.
    void apply(const TextEffectParam& param);
    // The view of a frame drawn at w × h pixels.
    void setView(int width, int height);

    // GL units per frame for a speed: the width of the area (2 units) is crossed in a
    // whole number of frames. Speed 0 gives 0 (no motion).
    static float stepForSpeed(int speed);

    // Effects 3 and 4, or effect 0 with variant 402 or 404.
    bool horizontalScroll() const;
    // Effect 0 with variant 405 or 406.
    bool verticalScroll() const;

private:
    void updateUnits();
};
