/*
 * Lays out a text once, turns each glyph of each run into a mesh moved to its x position, and
 * measures the line in ems. Drawing then only replays the stored meshes.
 */
#include "GlyphText.h"

#include "GlyphFont.h"

#include <QGlyphRun>
#include <QRawFont>

namespace {

constexpr float kDepth = 0.2f;

}  // namespace

GlyphText::GlyphText(const QString& text, const QString& fontName, bool bold, bool italic)
{
    if (text.isEmpty())
        return;
    qreal width = 0;
    const QList<QGlyphRun> runs = GlyphFont::layout(text, GlyphFont::font(fontName, bold, italic), &width);
    metrics_.width = static_cast<float>(width / GlyphFont::kEmPixels);
    // The first glyph is the one the line starts with.
    qreal firstX = 0;
    bool found = false;
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        const QVector<quint32> indexes = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < indexes.size(); ++i) {
            glyphs_.emplace_back(GlyphFont::emContours(font.pathForGlyph(indexes[i]), positions[i].x()), kDepth);
            // The leftmost glyph supplies the centre, whatever order the runs come in: with
            // positions 40, 0 and 20, the glyph at 0 replaces the one at 40 and the one at 20 is
            // skipped.
            if (found && positions[i].x() >= firstX)
                continue;
            const QRectF box = font.boundingRect(indexes[i]);
            metrics_.centreX = static_cast<float>(box.center().x() / GlyphFont::kEmPixels);
            metrics_.centreY = static_cast<float>(-box.center().y() / GlyphFont::kEmPixels);
            firstX = positions[i].x();
            found = true;
        }
    }
}

void GlyphText::draw() const
{
    for (const GlyphMesh& glyph : glyphs_)
        glyph.draw();
}
