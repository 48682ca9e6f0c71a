/*
 * Prepares text for mesh building: font() fixes the pixel size, layout() shapes a line with it,
 * and emContours() divides that size out again.
 */
#include "GlyphFont.h"

#include <QTextLayout>

namespace GlyphFont {

QFont font(const QString& face, bool bold, bool italic)
{
    // Face names are kept to the 31 characters a font request could ever carry.
    QFont f(face.left(31));
    f.setPixelSize(static_cast<int>(kEmPixels));
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    f.setItalic(italic);
    f.setKerning(false);
    return f;
}

QList<QGlyphRun> layout(const QString& text, const QFont& font, qreal* width)
{
    QTextLayout textLayout(text, font);
    textLayout.beginLayout();
    QTextLine line = textLayout.createLine();
    textLayout.endLayout();
    if (!line.isValid()) {
        *width = 0;
        return {};
    }
    *width = line.horizontalAdvance();
    return textLayout.glyphRuns();
}

QList<QPolygonF> emContours(const QPainterPath& path, qreal xOffset)
{
    QTransform toEm = QTransform::fromScale(1 / kEmPixels, -1 / kEmPixels);
    // The translation applies to a point before the scaling, so xOffset is in pixels. Without it
    // (32, -64) becomes (0.5, 1); an offset of 64 makes that (1.5, 1).
    toEm.translate(xOffset, 0);
    QList<QPolygonF> contours = path.toSubpathPolygons();
    for (QPolygonF& contour : contours)
        contour = toEm.map(contour);
    return contours;
}

}  // namespace GlyphFont
