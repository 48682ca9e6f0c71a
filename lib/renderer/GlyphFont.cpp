#include "GlyphFont.h"

#include <QTextLayout>

namespace GlyphFont {

QFont font(const QString& face, bool bold, bool italic)
{
    QFont f(face);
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

}  // namespace GlyphFont
