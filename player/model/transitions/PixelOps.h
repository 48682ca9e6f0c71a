#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>

// Scanline loops over 32-bit pictures (B, G, R, A in memory) for what the drawing
// steps and transitions need beyond QPainter: exact block copies, the black colour
// key and constant-alpha blending. Every operation clips to both pictures, so a
// rectangle that reaches outside either one never writes or reads past it.
namespace PixelOps {

constexpr uint32_t kBlack = 0xFF000000u;

// Copies the source rectangle 1:1 to `to` in the destination.
void copyBlock(QImage& dst, QPoint to, const QImage& src, const QRect& from);
// Like copyBlock, but leaves the destination alone where the source is black (0x000000).
void copyKeyed(QImage& dst, QPoint to, const QImage& src, const QRect& from);
// The source blended with constant alpha onto black: each colour byte times alpha / 255,
// rounded; the alpha byte is opaque.
void scaleOntoBlack(QImage& dst, QPoint to, const QImage& src, const QRect& from, int alpha);
void fill(QImage& dst, const QRect& area, uint32_t pixel);

// A run of columns copied from the source: `length` columns from x = source to x = dest.
struct Span {
    int dest;
    int source;
    int length;
};
constexpr int kMostSpans = 32;
// Copies the spans (in rising dest order, at most kMostSpans) on every row of the
// area, row by row so each row is written in one go; with blackBetween the rest of
// each row is filled black.
void copySpans(QImage& dst, const QImage& src, const QRect& area, const Span* spans, int count, bool blackBetween);

} // namespace PixelOps
