#pragma once

#include "GlyphMesh.h"
#include "TextGlyph.h"

#include <QString>

#include <map>
#include <tuple>

// The outlines of the colourful text's glyphs, measured and tessellated once per
// face and character and kept while the renderer object lives, so a steady frame
// only draws. A character the face lacks comes from the font the layout falls back to.
class GlyphShapes : public GlyphMetricsSource {
public:
    GlyphMetrics metrics(const TextGlyph& glyph) override;
    // Draws the glyph's first UTF-16 unit extruded by its depth (GL context current),
    // filled, or as lines for the outline style.
    void draw(const TextGlyph& glyph);

    // How many glyph outlines were tessellated so far.
    int tessellations() const { return tessellations_; }

private:
    struct Shape {
        GlyphMetrics metrics;
        GlyphMesh mesh;
    };
    using Key = std::tuple<QString, bool, bool, ushort, float>;

    const Shape& shape(const TextGlyph& glyph);

    std::map<Key, Shape> shapes_;
    int tessellations_ = 0;
};
