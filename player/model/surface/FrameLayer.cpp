#include "surface/FrameLayer.h"

#include "surface/DisplaySub.h"
#include "transitions/PixelOps.h"

bool FrameLayer::ofSurface(DisplaySub& surface, const QRect* rect, uint8_t transparency, FrameLayer& layer)
{
    const DisplaySub::Prepared prepared = surface.prepare(rect);
    if (!prepared.drawn)
        return false;
    layer.owner = &surface;
    // Side by side, so that no two versions or transparencies give the same look:
    // versions are never the same for two surfaces, nor for two pictures of one.
    layer.look = prepared.version << 8 | transparency;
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
