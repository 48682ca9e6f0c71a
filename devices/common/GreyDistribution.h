#pragma once

#include "RecvGPara.h"

// How a receiving card spreads the slots of the grey table over the rows of its
// sub-frames, written into the register block's areas A (per row 16 entries of 16
// bits: the plane in the low byte, a repeat count or the 0x80 end-of-row flag in
// the high byte) and B (per row 16 bytes: the row's entry count - 1 in the high
// nibble, the plane's distance from the top plane in the low nibble). The entries
// are those of the grey table (GreyTable), one slot each; they are dealt to the
// rows lightest first, heaviest planes first, then the rows are interleaved.
// Stateless; both managers use it.
namespace GreyDistribution {

constexpr int kMaxRows = 8;
constexpr int kSlotsPerRow = 16;

// Rebuilds areas A and B of block for a grey level code (7 to 15: 8 to 16 planes),
// a grey mode (0 to 5) and rows rows (always 8 on the cards). Outside those ranges
// the distribution follows the grey table the block carries for the same values: a
// level above 15 counts as 15, a mode above 5 takes the grey table's first-plane
// size, and rows are kept to 1 to 8, as many as area A holds.
void createNewGrayTable(recv_g_para_t& block, int grayLevel, int grayMode, int rows);

} // namespace GreyDistribution
