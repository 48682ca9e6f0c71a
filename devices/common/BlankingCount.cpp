/*
 * Converts between operator brightness and the number of dark scan lines. Divisions truncate, so a
 * round trip can lose a step: brightness 128 on 32 lines gives count 16, which reads back as 127.
 */
#include "BlankingCount.h"

#include <algorithm>

namespace BlankingCount {

namespace {

constexpr int kFullBrightness = 255;
constexpr int kScale = 512;

int scanLines(uint16_t scanWidth, uint16_t scanHeight)
{
    return std::max(scanWidth, scanHeight);
}

} // namespace

uint16_t fromBrightness(int brightness, uint16_t scanWidth, uint16_t scanHeight)
{
    const float lines = float(scanLines(scanWidth, scanHeight));
    // At 512 lines, 255 lights 510 and leaves 2 dark, while 256 and above leave none.
    const float lit = brightness > kFullBrightness ? float(kScale) : float(2 * brightness);
    const uint16_t count = uint16_t(int(lines - lines * lit / float(kScale)));
    return std::min(count, kMaxCount);
}

uint16_t toBrightness(uint16_t count, uint16_t scanWidth, uint16_t scanHeight)
{
    const int lines = scanLines(scanWidth, scanHeight);
    if (lines == 0 || count > lines)
        return 0;
    return uint16_t((lines - count) * 510 / lines / 2);
}

} // namespace BlankingCount
