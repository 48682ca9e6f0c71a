#pragma once

#include "FrameBlockLayout.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <unistd.h>
#include <vector>

// Frames of a known pattern as the player's writer stores them (32 bits per
// pixel, blue green red x in memory, rows top first), and the pictures they
// must give.
namespace FrameTestPatterns {

// A block name of this process that no other test uses.
inline std::string blockName()
{
    static int counter = 0;
    return "FWT" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

inline uint32_t pixelAt(int x, int y, unsigned seed)
{
    return 0xFF000000u | uint32_t((x * 7 + seed) & 0xFF) << 16 | uint32_t((y * 5 + x / 3) & 0xFF) << 8
        | uint32_t((x + y * 11 + seed) & 0xFF);
}

inline ipc::FrameBitmap bitmap(int width, int height, uint16_t bits = 32)
{
    ipc::FrameBitmap b;
    b.width = width;
    b.height = height;
    b.widthBytes = (bits * width / 8 + 3) / 4 * 4;
    b.bitsPixel = bits;
    return b;
}

inline std::vector<uint32_t> frame(int width, int height, unsigned seed)
{
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[size_t(y) * size_t(width) + size_t(x)] = pixelAt(x, y, seed);
    return pixels;
}

// The print-size picture a frame must give: its top-left part, black beyond it.
inline QImage expectedPicture(int frameWidth, int frameHeight, unsigned seed, int printWidth, int printHeight)
{
    QImage picture(printWidth, printHeight, QImage::Format_RGB32);
    for (int y = 0; y < printHeight; ++y)
        for (int x = 0; x < printWidth; ++x)
            picture.setPixel(x, y, x < frameWidth && y < frameHeight ? pixelAt(x, y, seed) : 0xFF000000u);
    return picture;
}

} // namespace FrameTestPatterns
