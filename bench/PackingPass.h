#pragma once

#include "PictureBuffer.h"
#include "PixelRows.h"

#include <QImage>
#include <QSize>

#include <algorithm>
#include <chrono>
#include <vector>

// One packing pass of the configurator's sender: a frame of 32-bit pixels packed
// into 3-byte pixels, the frame out of the caches, as a frame the program has not
// touched for a period is: each is one of pictures that more than 256 MB of others
// were packed from since. The median of many, in milliseconds.
inline double coldPackMs(const QSize& size)
{
    constexpr size_t kPoolBytes = size_t(256) << 20;
    const size_t frameBytes = std::max<size_t>(size_t(size.width()) * size_t(size.height()) * 4, 1);
    const size_t pictures = std::max<size_t>(4, kPoolBytes / frameBytes + 1);
    std::vector<QImage> pool(pictures, QImage());
    for (QImage& picture : pool) {
        picture = QImage(size, QImage::Format_RGB32);
        // Filled, so no pass meets a page for the first time.
        picture.fill(0x123456);
    }
    PictureBuffer packed;
    std::vector<double> took;
    for (size_t i = 0; i < 2 * pictures; ++i) {
        const PixelRows rows = PixelRows::of(pool[i % pictures]);
        const auto began = std::chrono::steady_clock::now();
        packed.copyFrom(rows);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - began;
        // The first round brings the pool out of the caches.
        if (i >= pictures)
            took.push_back(spent.count());
    }
    std::sort(took.begin(), took.end());
    return took[took.size() / 2];
}
