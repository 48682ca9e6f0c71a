/*
 * Moves 32-bit pixels between pictures one row at a time. The block operations share one path: the
 * request is clipped to both pictures, the destination's writable memory is fetched once, and a
 * row loop handles each remaining row. Copying column runs and filling an area do their own
 * clipping and walk the rows themselves. No function here checks the pixel format, so pictures
 * must hold four bytes per pixel.
 */
#include "transitions/PixelOps.h"

#include <algorithm>
#include <cstring>

namespace PixelOps {
namespace {

// The part of a copy that lies inside both pictures.
struct Clipped {
    QPoint to;
    QRect from;
    bool empty() const { return from.isEmpty(); }
};

// Cuts against the source first, then the destination, moving the other side by the same amount
// each time so pixels stay paired. With to.x = -10 and source columns 0 to 49, the target starts
// at 0, the source at 10, and 40 columns remain.
Clipped clip(const QImage& dst, QPoint to, const QImage& src, const QRect& from)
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
    const Clipped span = clip(dst, to, src, from);
    if (span.empty())
        return;
    // The non-const bits() detaches a shared image, so it is called once, after the empty check
    // and before any row pointer is formed.
    uchar* bits = dst.bits();
    for (int y = 0; y < span.from.height(); ++y)
        perRow(row(dst, bits, span.to.y() + y, span.to.x()), row(src, span.from.y() + y, span.from.x()),
               span.from.width());
}

// The per-row loops are built for AVX2 as well as the baseline and the processor
// picks at run time (by hand: loader-resolved clones crash under the sanitizers).
bool hasAvx2()
{
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}

// The loops must be inlined into the wrappers below to be compiled for each wrapper's instruction
// set.
#define ALWAYS_INLINE inline __attribute__((always_inline))
#define ON_AVX2 __attribute__((target("avx2")))

ALWAYS_INLINE void keyedLoop(uint32_t* __restrict d, const uint32_t* __restrict s, int n)
{
    // The mask ignores alpha, so black is skipped whatever its alpha byte. Writing the old pixel
    // back avoids a branch and suits vectorising.
    for (int x = 0; x < n; ++x)
        d[x] = (s[x] & 0x00FFFFFFu) ? s[x] : d[x];
}

ALWAYS_INLINE void scaledLoop(uint32_t* __restrict d, const uint32_t* __restrict s, int n, uint32_t a)
{
    for (int x = 0; x < n; ++x) {
        const uint32_t p = s[x];
        uint32_t redBlue = (p & 0xFF00FFu) * a;
        // Red and blue are scaled together, 16 bits apart. The largest sum, 65025 + 254 + 128 =
        // 65407, stays below 65536, so blue never carries into red. For byte 200 and alpha 128:
        // 25600 + 100 + 128 = 25828, and the high byte is 100.
        redBlue = ((redBlue + ((redBlue >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
        uint32_t green = ((p >> 8) & 0xFFu) * a;
        // The result is already in bits 8 to 15, green's own place, so no shift back is needed.
        green = (green + (green >> 8) + 0x80u) & 0xFF00u;
        d[x] = kBlack | redBlue | green;
    }
}

ON_AVX2 void keyedAvx2(uint32_t* d, const uint32_t* s, int n) { keyedLoop(d, s, n); }
void keyedBaseline(uint32_t* d, const uint32_t* s, int n) { keyedLoop(d, s, n); }
ON_AVX2 void scaledAvx2(uint32_t* d, const uint32_t* s, int n, uint32_t a) { scaledLoop(d, s, n, a); }
void scaledBaseline(uint32_t* d, const uint32_t* s, int n, uint32_t a) { scaledLoop(d, s, n, a); }

void keyedRow(uint32_t* d, const uint32_t* s, int n)
{
    hasAvx2() ? keyedAvx2(d, s, n) : keyedBaseline(d, s, n);
}

void scaledRow(uint32_t* d, const uint32_t* s, int n, uint32_t a)
{
    hasAvx2() ? scaledAvx2(d, s, n, a) : scaledBaseline(d, s, n, a);
}

} // namespace

void copyBlock(QImage& dst, QPoint to, const QImage& src, const QRect& from)
{
    forEachRow(dst, to, src, from, [](uint32_t* d, const uint32_t* s, int n) { std::memcpy(d, s, size_t(n) * 4); });
}

void copyKeyed(QImage& dst, QPoint to, const QImage& src, const QRect& from)
{
    forEachRow(dst, to, src, from, keyedRow);
}

void scaleOntoBlack(QImage& dst, QPoint to, const QImage& src, const QRect& from, int alpha)
{
    const uint32_t a = uint32_t(qBound(0, alpha, 255));
    forEachRow(dst, to, src, from, [a](uint32_t* d, const uint32_t* s, int n) { scaledRow(d, s, n, a); });
}

void copySpans(QImage& dst, const QImage& src, const QRect& area, const Span* spans, int count, bool blackBetween)
{
    const QRect rows = area.intersected(dst.rect());
    if (rows.isEmpty())
        return;
    // Spans are clipped once, as their columns are the same on every row; any beyond kMostSpans
    // are dropped.
    Span inside[kMostSpans];
    int n = 0;
    for (const Span* span = spans; span != spans + std::min(count, kMostSpans); ++span) {
        // Columns cut on the left move both ends of the run: dest -5, source 0, length 20 in an
        // area starting at 0 becomes dest 0, source 5, length 15.
        const int cut = std::max({rows.left() - span->dest, -span->source, 0});
        const int at = span->dest + cut;
        const int from = span->source + cut;
        const int length = std::min({span->length - cut, rows.right() + 1 - at, src.width() - from});
        if (length > 0)
            inside[n++] = {at, from, length};
    }
    uchar* bits = dst.bits();
    // Row y comes from source row y. Below the source's last row nothing is copied, and the span's
    // columns are not blackened either.
    const int copiedRows = std::min(rows.bottom() + 1, src.height());
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        uint32_t* d = row(dst, bits, y, 0);
        int filledTo = rows.left();
        for (int i = 0; i < n; ++i) {
            if (blackBetween && inside[i].dest > filledTo)
                std::fill(d + filledTo, d + inside[i].dest, kBlack);
            if (y < copiedRows)
                std::memcpy(d + inside[i].dest, row(src, y, inside[i].source), size_t(inside[i].length) * 4);
            // Taking the maximum keeps an overlapping shorter span from moving the mark back,
            // which would blacken copied pixels.
            filledTo = std::max(filledTo, inside[i].dest + inside[i].length);
        }
        if (blackBetween && filledTo <= rows.right())
            std::fill(d + filledTo, d + rows.right() + 1, kBlack);
    }
}

void fill(QImage& dst, const QRect& area, uint32_t pixel)
{
    const QRect clipped = area.intersected(dst.rect());
    if (clipped.isEmpty())
        return;
    uchar* bits = dst.bits();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        uint32_t* d = row(dst, bits, y, clipped.left());
        std::fill(d, d + clipped.width(), pixel);
    }
}

} // namespace PixelOps
