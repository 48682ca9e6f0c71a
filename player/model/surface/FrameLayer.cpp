#include "surface/FrameLayer.h"

#include "surface/DisplaySub.h"
#include "transitions/PixelOps.h"

bool FrameLayer::ofSurface(DisplaySub& surface, const QRect* rect, uint64_t look, FrameLayer& layer)
{
    const DisplaySub::Prepared prepared = surface.prepare(rect);
    if (!prepared.drawn)
        return false;
    layer.owner = &surface;
    // Mixed so that a change of either changes the whole.
    layer.look = prepared.version * 0x9E3779B97F4A7C15ull ^ look;
    layer.rect = prepared.rect;
    layer.opaque = prepared.opaque;
    layer.pixelByPixel = prepared.pixelByPixel;
    layer.everyTime = false;
    layer.surface = &surface;
    layer.draw = [](const FrameLayer& self, QImage& picture, const QRect& clip) {
        self.surface->drawPrepared(picture, self.rect, clip);
    };
    return true;
}

FrameLayer FrameLayer::filled(const void* owner, const QRect& rect, uint32_t rgb)
{
    FrameLayer layer;
    layer.owner = owner;
    layer.look = rgb;
    layer.rect = rect;
    layer.opaque = true;
    layer.pixelByPixel = true;
    // As QImage::fill and QPainter::fillRect write a colour into a 32-bit RGB picture.
    layer.draw = [](const FrameLayer& self, QImage& picture, const QRect& clip) {
        PixelOps::fill(picture, self.rect & clip, PixelOps::kBlack | (uint32_t(self.look) & 0xFFFFFFu));
    };
    return layer;
}
