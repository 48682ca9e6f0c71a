#pragma once

#include <QRgb>

#include <vector>

struct SingleLineTxtData;

// The colour modes of a single-line text (record field TxtColorMode, 0 to 41):
// which colours the characters take, and which modes lay a colour image over them.
// Colours are 0xRRGGBB as the record stores them.
namespace ColourMode {

constexpr QRgb kWhite = 0xFFFFFF;

// A colour as a record stores it, 0xRRGGBB in the low bytes.
inline QRgb storedColour(int stored)
{
    return static_cast<QRgb>(stored) & 0xFFFFFF;
}

// The colour list of a mode, built from the record; empty for a mode outside 0 to 41.
// A mode that takes the record's list but finds fewer than two colours there gets
// the fallback alone (white for the single-line text, its plain colour for the
// colourful text).
std::vector<QRgb> buildColourList(const SingleLineTxtData& record, QRgb fallback = kWhite);

// The two colours the characters are blended between.
struct ColourPair {
    QRgb first = kWhite;
    QRgb second = kWhite;
};
ColourPair colourPair(int mode, const std::vector<QRgb>& list);

// The colour of character k of a copy of n characters.
QRgb characterColour(int mode, const std::vector<QRgb>& list, const ColourPair& pair, int k, int n);

// Whether the mode lays a colour image over the drawn text.
bool hasOverlay(int mode);

// Each channel moved from a towards b by the fraction t (0 gives a, 1 gives b).
QRgb blendColour(QRgb a, QRgb b, float t);

} // namespace ColourMode
