/*
 * Draws a source picture into a destination rectangle in one of five ways. draw takes the whole
 * rectangle and drawPart only what falls inside a clip; both leave the copying steps to PixelOps,
 * while partial opacity and rotation go through QPainter. drawsPixelByPixel tells a caller whether
 * drawPart may stand in for draw, and coversRect whether what lies below can be skipped. No state
 * is kept between calls.
 */
#include "surface/DrawStep.h"

#include "surface/DisplaySub.h"
#include "transitions/PixelOps.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

// A number outside 0 to 4, such as -1 or 7, falls back to PlainCopy, so the result is always a
// kind that draw handles.
DrawStep::Kind DrawStep::fromNumber(int number)
{
    return number >= PlainCopy && number <= Rotate ? Kind(number) : PlainCopy;
}

void DrawStep::draw(Kind kind, QImage& dest, const QImage& source, const DisplaySub& surface, const QRect& destRect)
{
    const QRect whole(QPoint(0, 0), destRect.size());
    switch (kind) {
    case PlainCopy:
        PixelOps::copyBlock(dest, destRect.topLeft(), source, whole);
        break;
    case AlphaBlend:
        blend(dest, source, 255 - surface.transparency(), destRect);
        break;
    case Transparent:
        PixelOps::copyKeyed(dest, destRect.topLeft(), source, whole);
        break;
    case CentredCrop:
        centredCrop(dest, source, surface.sourceRect(), destRect, destRect);
        break;
    case Rotate:
        rotate(dest, source, surface.rotateVal(), destRect);
        break;
    }
}

// Blending at full opacity is a plain copy (see blend).
bool DrawStep::drawsPixelByPixel(Kind kind, const DisplaySub& surface)
{
    return kind == PlainCopy || kind == Transparent || kind == CentredCrop
        || (kind == AlphaBlend && surface.transparency() == 0);
}

// CentredCrop is left out because a small source rectangle leaves a border untouched, and
// Transparent because black pixels let the destination show through.
bool DrawStep::coversRect(Kind kind, const DisplaySub& surface)
{
    return kind == PlainCopy || (kind == AlphaBlend && surface.transparency() == 0);
}

void DrawStep::drawPart(Kind kind, QImage& dest, const QImage& source, const DisplaySub& surface,
                        const QRect& destRect, const QRect& clip)
{
    const QRect part = destRect.intersected(clip);
    if (part.isEmpty())
        return;
    // Source pixel (0, 0) belongs at destRect's top-left: with destRect at (100, 50) and part
    // starting at (120, 60), copying starts at source pixel (20, 10).
    const QRect from = part.translated(-destRect.topLeft());
    switch (kind) {
    case PlainCopy:
    // AlphaBlend may come here only at transparency 0, where blending equals copying; the
    // transparency is not looked at again.
    case AlphaBlend:
        PixelOps::copyBlock(dest, part.topLeft(), source, from);
        break;
    case Transparent:
        PixelOps::copyKeyed(dest, part.topLeft(), source, from);
        break;
    case CentredCrop:
        centredCrop(dest, source, surface.sourceRect(), destRect, part);
        break;
    case Rotate:
        break;
    }
}

void DrawStep::blend(QImage& dest, const QImage& source, int alpha, const QRect& destRect)
{
    const QRect whole(QPoint(0, 0), destRect.size());
    if (alpha >= 255) {
        PixelOps::copyBlock(dest, destRect.topLeft(), source, whole);
        return;
    }
    // Qt's constant-alpha blending is vectorised for every processor it runs on.
    QPainter painter(&dest);
    painter.setOpacity(alpha / 255.0);
    painter.drawImage(destRect.topLeft(), source, whole);
}

void DrawStep::centredCrop(QImage& dest, const QImage& source, const QRect& shown, const QRect& destRect,
                           const QRect& clip)
{
    // The margins go negative when shown is larger than destRect. With 140 columns shown in a
    // rectangle 100 wide, marginX is -20, placed starts 20 left of destRect, and the copy begins
    // 20 columns into shown.
    const int marginX = (destRect.width() - shown.width()) / 2;
    const int marginY = (destRect.height() - shown.height()) / 2;
    const QRect placed(destRect.left() + marginX, destRect.top() + marginY, shown.width(), shown.height());
    const QRect inside = placed.intersected(destRect).intersected(clip);
    PixelOps::copyBlock(dest, inside.topLeft(), source,
                        QRect(shown.topLeft() + (inside.topLeft() - placed.topLeft()), inside.size()));
}

// Turns the rectangle about its bottom-left corner, y pointing down, then centres the bounding box
// on destRect. For 100 by 50 at (0, 0) and 90 degrees, top-left, top-right and bottom-left are
// first (50, 50), (50, 150) and (0, 50); the shift (25, -75) makes them (75, -25), (75, 75) and
// (25, -25).
DrawStep::Parallelogram DrawStep::rotated(const QRect& destRect, int degrees)
{
    const int w = destRect.width();
    const int h = destRect.height();
    const float r = float(degrees) * 0.017453292222222222f;
    const float s = std::sin(r);
    const float c = std::cos(r);

    const QPoint bottomLeft(0, h);
    const QPoint topLeft(int(float(h) * s), h - int(float(h) * c));
    const QPoint topRight(topLeft.x() + int(float(w) * c), topLeft.y() + int(float(w) * s));
    const QPoint bottomRight(int(float(w) * c), h + int(float(w) * s));

    const int left = std::min({bottomLeft.x(), topLeft.x(), topRight.x(), bottomRight.x()});
    const int right = std::max({bottomLeft.x(), topLeft.x(), topRight.x(), bottomRight.x()});
    const int top = std::min({bottomLeft.y(), topLeft.y(), topRight.y(), bottomRight.y()});
    const int bottom = std::max({bottomLeft.y(), topLeft.y(), topRight.y(), bottomRight.y()});
    const int dx = int((w - (right - left)) * 0.5 - left);
    const int dy = int((h - (bottom - top)) * 0.5 - top);
    const QPoint shift = QPoint(dx, dy) + destRect.topLeft();
    return {topLeft + shift, topRight + shift, bottomLeft + shift};
}

void DrawStep::rotate(QImage& dest, const QImage& source, int degrees, const QRect& destRect)
{
    // A null source would make w and h zero, and both are divisors below.
    if (source.isNull() || destRect.isEmpty())
        return;
    const Parallelogram to = rotated(destRect, degrees);
    const qreal w = source.width();
    const qreal h = source.height();
    // Maps three corners of the source onto the parallelogram, so a source of another size than
    // destRect is stretched to fit.
    const QTransform onto((to.topRight.x() - to.topLeft.x()) / w, (to.topRight.y() - to.topLeft.y()) / w,
                          (to.bottomLeft.x() - to.topLeft.x()) / h, (to.bottomLeft.y() - to.topLeft.y()) / h,
                          to.topLeft.x(), to.topLeft.y());
    QPainter painter(&dest);
    // Corners of the turned picture would otherwise land on the neighbouring windows.
    painter.setClipRect(destRect);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(onto);
    painter.drawImage(QPoint(0, 0), source);
}
