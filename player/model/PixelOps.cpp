/*
 * Copies, blends and fills 32-bit pixels row by row. The copying and blending operations first cut
 * their rectangle to both pictures, then hand each remaining row to a small lambda as two pixel
 * pointers and a width, so the lambdas need no bounds checks.
 */
#include "PixelOps.h"

#include <algorithm>
#include <cstring>

namespace PixelOps {
namespace {

// The part of a copy that lies inside both pictures.
struct Span {
    QPoint to;
    QRect from;
    bool empty() const { return from.isEmpty(); }
};

// Trims against the source first, then the destination, shifting the other corner by the same
// amount each time. Copying a 10x10 source to (-5, 0) gives source columns 5 to 9 at destination x
// 0.
Span clip(const QImage& dst, QPoint to, const QImage& src, const QRect& from)
{
    QRect source = from.intersected(src.rect());
    QPoint target = to + (source.topLeft() - from.topLeft());
    const QRect placed = QRect(target, source.size()).intersected(dst.rect());
    source = QRect(source.topLeft() + (placed.topLeft() - target), placed.size());
    return {placed.topLeft(), source};
}

uint32_t* row(QImage& image, uchar* bits, int y, int x)
{
    return reinterpret_cast<uint32_t*>(bits + qsizetype(y) * image.bytesPerLine()) + x;
}

const uint32_t* row(const QImage& image, int y, int x)
{
    return reinterpret_cast<const uint32_t*>(image.constBits() + qsizetype(y) * image.bytesPerLine()) + x;
}

template <typename PerRow>
void forEachRow(QImage& dst, QPoint to, const QImage& src, const QRect& from, PerRow perRow)
{
    const Span span = clip(dst, to, src, from);
    if (span.empty())
        return;
    // bits() detaches a shared image, so it is called once, and only when there is something to
    // write.
    uchar* bits = dst.bits();
    for (int y = 0; y < span.from.height(); ++y)
        perRow(row(dst, bits, span.to.y() + y, span.to.x()), row(src, span.from.y() + y, span.from.x()),
               span.from.width());
}

} // namespace

void copyBlock(QImage& dst, QPoint to, const QImage& src, const QRect& from)
{
    forEachRow(dst, to, src, from, [](uint32_t* d, const uint32_t* s, int n) { std::memcpy(d, s, size_t(n) * 4); });
}

void copyKeyed(QImage& dst, QPoint to, const QImage& src, const QRect& from)
{
    forEachRow(dst, to, src, from, [](uint32_t* d, const uint32_t* s, int n) {
        // The mask ignores alpha, so 0xFF000000 and 0x00000000 are both skipped.
        for (int x = 0; x < n; ++x)
            if (s[x] & 0x00FFFFFFu)
                d[x] = s[x];
    });
}

void blendConstant(QImage& dst, QPoint to, const QImage& src, const QRect& from, int alpha)
{
    // Clamping keeps both weights within 0 to 255, adding up to 255.
    const uint32_t a = uint32_t(qBound(0, alpha, 255));
    if (a == 255) {
        copyBlock(dst, to, src, from);
        return;
    }
    forEachRow(dst, to, src, from, [a](uint32_t* d, const uint32_t* s, int n) {
        for (int x = 0; x < n; ++x)
            d[x] = interpolate255(s[x], a, d[x], 255 - a);
    });
}

void fill(QImage& dst, const QRect& area, uint32_t pixel)
{
    const QRect clipped = area.intersected(dst.rect());
    if (clipped.isEmpty())
        return;
    uchar* bits = dst.bits();
    // QRect's bottom() is the last row inside, hence <=.
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        uint32_t* d = row(dst, bits, y, clipped.left());
        std::fill(d, d + clipped.width(), pixel);
    }
}

} // namespace PixelOps
