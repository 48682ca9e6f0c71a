#pragma once

#include "Step4ColorData.h"
#include "UnitBoxPara.h"

#include <array>
#include <cstdint>

// The one mapping between a module's RGB sequence (0 to 5, the high nibble of a
// record's chipType) and the colour positions (p0, p1, p2) the colour-order test
// shows, and the codes of the optional fourth colour. Every manager and panel that
// turns one into the other uses this table. Stateless.
namespace ColorOrderTable {

constexpr int kSequences = 6;
using Positions = std::array<int32_t, 3>;

// The positions of a sequence; a sequence outside 0 to 5 gives those of 0.
Positions positionsOf(int sequence);
// The sequence whose positions are the first three of colors; 0 when they are no
// permutation of 0, 1, 2, so a damaged order falls back to the default module order.
int sequenceOf(const Step4ColorData& colors);

// The fourth position from a record's screen_have_four_color: 0, 1, 2 for 3, 5, 7, else 3.
int32_t fourthPosition(int haveFourColor);
// The screen_have_four_color code of a fourth position: 3, 5, 7 for 0, 1, 2, else 0.
uint8_t fourColorCode(int32_t fourthPosition);
// Sets a record's RGB sequence from its chipType and its four colour positions from
// that sequence and its fourth colour; returns the four positions.
Step4ColorData applyToRecord(UnitBoxPara& record);

} // namespace ColorOrderTable
