#pragma once

#include <QtGlobal>

#include <optional>

// Text too close in colour to the background would vanish in the pictures: when
// |R - r| + |G - g| + |B - b| is at most `distance`, the text takes the inverse of
// the background (255 - r, 255 - g, 255 - b). Colours are 0xRRGGBB.
std::optional<quint32> readableTextColour(quint32 textColour, quint32 backColour, int distance);
