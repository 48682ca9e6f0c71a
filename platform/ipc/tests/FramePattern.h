#pragma once

#include <cstddef>
#include <vector>

// A pixel pattern both sides of a frame block test can make and check on their own.
inline unsigned char framePatternByte(size_t i, unsigned seed)
{
    return static_cast<unsigned char>((i * 31u + seed) ^ (i >> 9));
}

inline std::vector<unsigned char> framePattern(size_t bytes, unsigned seed)
{
    std::vector<unsigned char> pixels(bytes);
    for (size_t i = 0; i < bytes; ++i)
        pixels[i] = framePatternByte(i, seed);
    return pixels;
}

inline bool matchesFramePattern(const std::vector<unsigned char>& pixels, unsigned seed)
{
    for (size_t i = 0; i < pixels.size(); ++i)
        if (pixels[i] != framePatternByte(i, seed))
            return false;
    return true;
}
