#pragma once

#include "RecvGPara.h"

#include <cstdint>

// The grey table of the register block: which bit plane a receiving card shows in
// each of its 136 time slots. A plain entry (below 16) names a plane, 15 the most
// significant; a plane too short for a slot of its own gets one extended entry whose
// high nibble counts the extended planes (1 for the first). The grey mode sets the
// slots of the first plane: 64 >> mode. Stateless; both managers use it.
namespace GreyTable {

constexpr int kEntries = recv_g_para_t::kGrayTableEntries;
// The card shows at most 16 planes (levels 0 to 15).
constexpr uint8_t kHighestGrayLevel = 15;
// The panels count grey levels from 0; a record's grey level code is that index + 7 (8 planes and up).
constexpr uint8_t kLevelCodeOffset = 7;

// Slots of the first plane for a grey mode: 64, 32, ..., 1 for modes 0 to 6; 64 above.
int firstPlaneSlots(int grayMode);

// Writes the table of planes 0 to grayLevel into table (kEntries entries, the unused
// ones cleared) and returns the number of entries written. A level above 15 is
// built as 15, so the table never outgrows its 136 entries.
uint8_t create_gray_table(uint8_t grayLevel, uint8_t grayMode, uint16_t* table);

// The grey mode that produced a table, from its number of plain entries (7 for none,
// 0 for any count no mode gives). The first argument is not used.
uint8_t getGrayModeByGryTab(uint8_t grayLevel, const uint16_t* table);

// The same two on the register block's own table; the writer clears all of it first.
uint8_t writeGrayTable(recv_g_para_t& block, uint8_t grayLevel, uint8_t grayMode);
uint8_t grayModeOfBlock(const recv_g_para_t& block);

} // namespace GreyTable
