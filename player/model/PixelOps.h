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
// dst = src * alpha / 255 + dst * (255 - alpha) / 255 on all four bytes, so a layer
// cleared to transparent receives the source with that alpha, premultiplied.
void blendConstant(QImage& dst, QPoint to, const QImage& src, const QRect& from, int alpha);
void fill(QImage& dst, const QRect& area, uint32_t pixel);

// x * a + y * b per byte, divided by 255 with rounding; a + b must be 255.
inline uint32_t interpolate255(uint32_t x, uint32_t a, uint32_t y, uint32_t b)
{
    uint32_t t = (x & 0xff00ffu) * a + (y & 0xff00ffu) * b;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a + ((y >> 8) & 0xff00ffu) * b;
    x = x + ((x >> 8) & 0xff00ffu) + 0x800080u;
    x &= 0xff00ff00u;
    return x | t;
}

} // namespace PixelOps
