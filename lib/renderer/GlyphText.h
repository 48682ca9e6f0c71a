#pragma once

#include "GlyphMesh.h"

#include <QString>

#include <vector>

// Text as three-dimensional GL geometry: each glyph's outline from the font,
// tessellated with GLU into its front and back faces and joined by its sides,
// 0.2 deep behind z = 0. One unit is the font's em; the text starts at the origin
// on its baseline and advances along x. The glyphs are tessellated when the text is
// made, so a text kept from frame to frame only draws. Drawn in the current colour
// on the thread whose GL context is current.
class GlyphText {
public:
    struct Metrics {
        float width = 0;    // the sum of the glyphs' advances
        float centreX = 0;  // centre of the first glyph's box, from its origin, y up
        float centreY = 0;
    };

    GlyphText(const QString& text, const QString& fontName, bool bold, bool italic);

    // An empty text measures 0 and draws nothing.
    Metrics metrics() const { return metrics_; }
    void draw() const;

private:
    std::vector<GlyphMesh> glyphs_;
    Metrics metrics_;
};
