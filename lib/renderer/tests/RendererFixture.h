#pragma once

#include "OPENGLLIB_UTIL.h"

#include <QImage>

#include <memory>

// A renderer object made directly (not through the library), released when it goes.
struct ReleaseRenderer {
    void operator()(OPENGLLIB_UTIL* renderer) const { renderer->Release(); }
};
using RendererPtr = std::unique_ptr<OPENGLLIB_UTIL, ReleaseRenderer>;

inline RendererPtr makeRenderer()
{
    return RendererPtr(new OPENGLLIB_UTIL);
}

// A picture filled with one colour, to see whether a frame reached it.
inline QImage filledPicture(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}
