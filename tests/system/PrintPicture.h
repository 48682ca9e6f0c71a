#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstdint>

// The picture the configurator sends for a frame of the player: the frame's
// top-left part of the print size, black where the frame is smaller, as blue,
// green and red bytes, row after row.
namespace PrintPicture {

// pixels: 32-bit pixels (blue, green, red, unused), bytesPerLine apart.
QByteArray fromFrame(const unsigned char* pixels, int width, int height, int bytesPerLine, const QSize& print);
// A key that tells pictures apart.
uint64_t key(const QByteArray& picture);
// The picture of the print size as an image, to be looked at as the frame it came from.
QImage toImage(const QByteArray& picture, const QSize& print);

} // namespace PrintPicture
