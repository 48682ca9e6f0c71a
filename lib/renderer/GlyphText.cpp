#include "GlyphText.h"

#include "GlyphFont.h"
#include "GlyphMesh.h"

#include <QRawFont>

namespace {

constexpr float kDepth = 0.2f;

}  // namespace

GlyphText::GlyphText(const QString& text, const QString& fontName, bool bold, bool italic)
{
    if (text.isEmpty())
        return;
    qreal width = 0;
    runs_ = GlyphFont::layout(text, GlyphFont::font(fontName, bold, italic), &width);
    metrics_.width = static_cast<float>(width / GlyphFont::kEmPixels);
    // The first glyph is the one the line starts with.
    qreal firstX = 0;
    bool found = false;
    for (const QGlyphRun& run : runs_) {
        const QVector<quint32> indexes = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < indexes.size(); ++i) {
            if (found && positions[i].x() >= firstX)
                continue;
            const QRectF box = run.rawFont().boundingRect(indexes[i]);
            metrics_.centreX = static_cast<float>(box.center().x() / GlyphFont::kEmPixels);
            metrics_.centreY = static_cast<float>(-box.center().y() / GlyphFont::kEmPixels);
            firstX = positions[i].x();
            found = true;
        }
    }
}

void GlyphText::draw() const
{
    for (const QGlyphRun& run : runs_) {
        const QRawFont font = run.rawFont();
        const QVector<quint32> indexes = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < indexes.size(); ++i) {
            GlyphMesh(GlyphFont::emContours(font.pathForGlyph(indexes[i]), positions[i].x()), kDepth).draw();
        }
    }
}
