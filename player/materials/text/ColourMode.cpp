/*
 * Turns a record's colour mode into the colours its characters are drawn in. buildColourList picks
 * the list, colourPair reduces it to two ends, and characterColour either cycles through the list
 * or blends between those ends. The overlay modes 1 to 34 draw white characters, because their
 * colour is laid on afterwards.
 */
#include "text/ColourMode.h"

#include "records/SingleLineTxtData.h"

#include <cmath>

namespace ColourMode {
namespace {

// Red, green, blue, cyan, magenta, yellow, twice.
const std::vector<QRgb> kRainbow{0xFF0000, 0x00FF00, 0x0000FF, 0x00FFFF, 0xFF00FF, 0xFFFF00,
                                 0xFF0000, 0x00FF00, 0x0000FF, 0x00FFFF, 0xFF00FF, 0xFFFF00};

// The record's list when it has at least two colours (the first `limit` of them), else the fallback.
std::vector<QRgb> recordListOr(const SingleLineTxtData& record, size_t limit, QRgb fallback)
{
    const std::vector<int>& stored = record.FontColorList;
    if (stored.size() < 2)
        return {fallback};
    std::vector<QRgb> list;
    for (size_t i = 0; i < stored.size() && i < limit; ++i)
        list.push_back(storedColour(stored[i]));
    return list;
}

int blendChannel(int p, int q, float t)
{
    // The distance is cut to a whole number before it is added or subtracted, so halfway from 0 to
    // 255 gives 127 but halfway from 255 to 0 gives 128.
    const int e = static_cast<int>(std::fabs(static_cast<float>(p - q)) * t);
    return p < q ? p + e : p - e;
}

} // namespace

std::vector<QRgb> buildColourList(const SingleLineTxtData& record, QRgb fallback)
{
    const int mode = record.TxtColorMode;
    if (mode == 0 || mode == 41)
        return {storedColour(record.FontColor)};
    if ((mode >= 1 && mode <= 30) || (mode >= 35 && mode <= 39))
        return recordListOr(record, record.FontColorList.size(), fallback);
    if (mode >= 31 && mode <= 34)
        return kRainbow;
    if (mode == 40)
        return recordListOr(record, 2, fallback);
    return {};
}

ColourPair colourPair(int mode, const std::vector<QRgb>& list)
{
    // White has every bit set, so ANDing the overlay onto it yields the overlay's colour
    // unchanged.
    if (mode >= 1 && mode <= 34)
        return {kWhite, kWhite};
    if (list.empty())
        return {};
    if (mode == 40 && list.size() >= 2)
        return {list[0], list[1]};
    return {list[0], list[0]};
}

QRgb characterColour(int mode, const std::vector<QRgb>& list, const ColourPair& pair, int k, int n)
{
    // With three colours, character 4 takes list[1].
    if (mode >= 35 && mode <= 39 && !list.empty())
        return list[static_cast<size_t>(k) % list.size()];
    // A single character would divide by zero, so it takes the first colour; character 2 of 5 gets
    // 0.5.
    const float t = n <= 1 ? 0.0f : static_cast<float>(k) / static_cast<float>(n - 1);
    return blendColour(pair.first, pair.second, t);
}

bool hasOverlay(int mode)
{
    return (mode >= 1 && mode <= 34) || mode == 41;
}

QRgb blendColour(QRgb a, QRgb b, float t)
{
    // qRgb sets the alpha byte to 255; the mask removes it to keep the 0xRRGGBB form.
    return qRgb(blendChannel(qRed(a), qRed(b), t), blendChannel(qGreen(a), qGreen(b), t),
                blendChannel(qBlue(a), qBlue(b), t)) &
           0xFFFFFF;
}

} // namespace ColourMode
