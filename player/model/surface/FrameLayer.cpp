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
    const QRect at = prepared.rect;
    layer.draw = [&surface, at](QImage& picture, const QRect& clip) { surface.drawPrepared(picture, at, clip); };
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
    const uint32_t pixel = PixelOps::kBlack | (rgb & 0xFFFFFFu);
    layer.draw = [rect, pixel](QImage& picture, const QRect& clip) { PixelOps::fill(picture, rect & clip, pixel); };
    return layer;
}
