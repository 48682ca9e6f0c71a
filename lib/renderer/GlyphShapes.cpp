/*
 * Measuring and drawing both go through one lookup, so either may come first for a character. The
 * first request lays it out and stores its shape; later ones answer from the map.
 */
#include "GlyphShapes.h"

#include "GlyphFont.h"

#include <QPainterPath>
#include <QRawFont>

GlyphMetrics GlyphShapes::metrics(const TextGlyph& glyph)
{
    return shape(glyph).metrics;
}

void GlyphShapes::draw(const TextGlyph& glyph)
{
    shape(glyph).mesh.draw(glyph.style == 1);
}

const GlyphShapes::Shape& GlyphShapes::shape(const TextGlyph& glyph)
{
    const QChar unit = glyph.character.isEmpty() ? QChar() : glyph.character.at(0);
    // The depth is part of the key because it is built into the mesh. The style is not, since one
    // mesh serves both filled and outline drawing.
    const Key key{glyph.fontFace, glyph.bold, glyph.italic, unit.unicode(), glyph.extrusion};
    auto found = shapes_.find(key);
    if (found != shapes_.end())
        return found->second;

    Shape made;
    qreal width = 0;
    const QList<QGlyphRun> runs =
        GlyphFont::layout(QString(unit), GlyphFont::font(glyph.fontFace, glyph.bold, glyph.italic), &width);
    const qreal em = GlyphFont::kEmPixels;
    made.metrics.advance = static_cast<float>(width / em);
    if (!runs.isEmpty() && !runs.front().glyphIndexes().isEmpty()) {
        const QRawFont font = runs.front().rawFont();
        const quint32 index = runs.front().glyphIndexes().front();
        const QPainterPath path = font.pathForGlyph(index);
        // Font pixels have y down; the glyph's units have y up.
        const QRectF box = path.boundingRect();
        made.metrics.height = static_cast<float>(box.height() / em);
        made.metrics.pivotX = static_cast<float>(box.center().x() / em);
        made.metrics.pivotY = static_cast<float>(-box.center().y() / em);
        made.mesh = GlyphMesh(GlyphFont::emContours(path), glyph.extrusion);
        ++tessellations_;
    }
    // A character without a glyph is stored too, so it is not laid out again. Map entries stay in
    // place, so the returned reference survives later insertions.
    return shapes_.emplace(key, std::move(made)).first->second;
}
