#pragma once

#include <QString>

// One UTF-16 unit of the colourful text with its own place, motion and look.
// Positions and sizes are GL units of the area, angles degrees.
struct TextGlyph {
    QString character;
    float x = 0, y = 0, z = 0;
    float advance = 0;     // to the next glyph, letter spacing included
    float height = 0;      // of the glyph's black box
    float cellWidth = 0;   // advance without letter spacing
    float boxHeight = 0;
    float extrusion = 0.1f;  // em units
    float vx = 0, vy = 0, vz = 0;
    float spinX = 0, spinY = 0, spinZ = 0;
    float scaleX = 1, scaleY = 1, scaleZ = 1;
    float angleX = 0, angleY = 0, angleZ = 0;
    float red = 1, green = 1, blue = 1, alpha = 1;
    QString fontFace = QStringLiteral("楷体");
    bool bold = false;
    int style = 0;
    bool italic = false;
    float startX = 0, startY = 0, startZ = 0;
    float targetX = 0, targetY = 0, targetZ = 0;
    float pivotX = 0, pivotY = 0;  // centre of the black box in em units

    void moveTo(float px, float py, float pz)
    {
        x = px;
        y = py;
        z = pz;
    }
    void toStart() { moveTo(startX, startY, startZ); }
    void toTarget() { moveTo(targetX, targetY, targetZ); }
    bool atStart() const { return x == startX && y == startY && z == startZ; }
    void setAngles(float ax, float ay, float az)
    {
        angleX = ax;
        angleY = ay;
        angleZ = az;
    }
};

// What a glyph's outline measures, in em units.
struct GlyphMetrics {
    float advance = 0;  // cell advance
    float height = 0;   // black-box height
    float pivotX = 0;   // black-box centre
    float pivotY = 0;
};

// Measures glyphs by their face and character; the renderer's comes from the fonts,
// tests give their own.
class GlyphMetricsSource {
public:
    virtual ~GlyphMetricsSource() = default;
    virtual GlyphMetrics metrics(const TextGlyph& glyph) = 0;
};
