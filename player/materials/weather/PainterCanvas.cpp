/*
 * Draws straight onto the target image; the font stays set between calls.
 */
#include "PainterCanvas.h"

#include <QFontMetrics>

PainterCanvas::PainterCanvas(QImage& target) : painter_(&target)
{
}

void PainterCanvas::setFont(const QFont& font)
{
    painter_.setFont(font);
}

int PainterCanvas::text(int x, int y, QRgb colour, const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QFontMetrics metrics(painter_.font());
    painter_.setPen(QColor(colour));
    // drawText takes the baseline, so the ascent is added to make y the top.
    painter_.drawText(QPoint(x, y + metrics.ascent()), text);
    return metrics.horizontalAdvance(text);
}

void PainterCanvas::picture(const QImage& image, const QRect& target)
{
    // Source replaces alpha too; later texts need SourceOver to blend their edges.
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.drawImage(target, image);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void PainterCanvas::line(QPoint from, QPoint to, QRgb colour)
{
    painter_.setPen(QPen(QColor(colour), 1));
    painter_.drawLine(from, to);
}
