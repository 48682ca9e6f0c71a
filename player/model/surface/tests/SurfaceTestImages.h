#pragma once

#include "surface/DisplaySub.h"
#include "surface/IFrameSink.h"
#include "tests/TestColours.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>

// Small pictures and checks shared by the surface and transition tests.
namespace SurfaceTestImages {

constexpr uint32_t kGrey = 0xFF808080u;

inline QImage solid(int w, int h, uint32_t pixel)
{
    QImage image(w, h, DisplaySub::kFormat);
    image.fill(pixel);
    return image;
}

// Every pixel tells where it came from: red = x + 1, green = y + 1, blue = 1.
inline uint32_t coordinatePixel(int x, int y)
{
    return 0xFF000000u | uint32_t(x + 1) << 16 | uint32_t(y + 1) << 8 | 1u;
}

inline QImage coordinates(int w, int h)
{
    QImage image(w, h, DisplaySub::kFormat);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, coordinatePixel(x, y));
    return image;
}

inline int count(const QImage& image, const std::function<bool(int x, int y, uint32_t p)>& match)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += match(x, y, image.pixel(x, y)) ? 1 : 0;
    return n;
}

// The largest difference between two pixels in any of their four bytes.
inline int channelDistance(uint32_t a, uint32_t b)
{
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
    return worst;
}

// Each colour byte times alpha / 255, rounded, over opaque black.
inline uint32_t scaled(uint32_t pixel, int alpha)
{
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
        out |= uint32_t((pixel >> shift & 0xFF) * alpha / 255.0 + 0.5) << shift;
    return out;
}

// Draws a picture into a surface and commits it.
inline void commitPicture(DisplaySub& surface, const QImage& picture)
{
    QPainter painter(&surface.beginDraw());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture);
    painter.end();
    surface.endDraw(true);
    surface.present(nullptr);
}

// A window sink that keeps a copy of the last frame it was shown.
class FrameCatcher : public IFrameSink {
public:
    explicit FrameCatcher(QRect client = {}) : client_(client) {}
    QRect clientRect() const override { return client_; }
    void showFrame(const QImage& frame) override
    {
        last = frame.copy();
        ++frames;
    }
    QImage last;
    int frames = 0;

private:
    QRect client_;
};

} // namespace SurfaceTestImages
