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

} // namespace PixelOps
