#pragma once

#include "surface/FrameRecord.h"

#include <cstdlib>
#include <memory>
#include <vector>

// Frames of a known pattern for the output tests: byte i of a frame made with
// seed s is (i * 7 + s), so every position and every frame differ.
struct FrameFree {
    void operator()(FrameRecord* f) const { std::free(f); }
};
using FramePtr = std::unique_ptr<FrameRecord, FrameFree>;

inline uint8_t frameByte(size_t i, unsigned seed)
{
    return static_cast<uint8_t>(i * 7 + seed);
}

inline FrameRecord* patternFrame(int width, int height, unsigned seed, uint16_t bits = 32)
{
    FrameRecord* frame = FrameRecord::allocate(width, height, bits);
    for (size_t i = 0; i < size_t(frame->imageSize()); ++i)
        frame->pixels()[i] = frameByte(i, seed);
    return frame;
}

// The same frame as a recording stores it: blue, green, red of every pixel, rows
// padded to 4 bytes.
inline std::vector<uint8_t> storedPattern(int width, int height, unsigned seed)
{
    const size_t line = (size_t(width) * 3 + 3) & ~size_t(3);
    const size_t sourceLine = size_t(width) * 4;
    std::vector<uint8_t> out(line * size_t(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                out[size_t(y) * line + size_t(x) * 3 + c] = frameByte(size_t(y) * sourceLine + size_t(x) * 4 + c, seed);
    return out;
}
