/*
 * Expands a grey level and mode into one plane entry per time slot, and recovers the mode by
 * counting the plain entries. Each plane gets half the slots of the one before it; both directions
 * depend on this halving, so they have to change together.
 */
#include "GreyTable.h"

#include <algorithm>
#include <array>

namespace GreyTable {

namespace {

using Entries = std::array<uint16_t, kEntries>;

// Halving down to one slot gives 2 * first - 1 plain entries: mode 2 starts with 16 slots, and 16
// + 8 + 4 + 2 + 1 = 31.
uint8_t modeOfPlainCount(int plain)
{
    switch (plain) {
    case 0: return 7;
    case 1: return 6;
    case 3: return 5;
    case 7: return 4;
    case 15: return 3;
    case 31: return 2;
    case 63: return 1;
    default: return 0;
    }
}

} // namespace

int firstPlaneSlots(int grayMode)
{
    return grayMode >= 0 && grayMode <= 6 ? 64 >> grayMode : 64;
}

uint8_t create_gray_table(uint8_t grayLevel, uint8_t grayMode, uint16_t* table)
{
    std::fill(table, table + kEntries, uint16_t(0));
    const int firstSlots = firstPlaneSlots(grayMode);
    const int highest = std::min(grayLevel, kHighestGrayLevel);
    int written = 0;
    int extended = 0;
    for (int plane = 0; plane <= highest; ++plane) {
        const int slotCount = firstSlots >> plane;
        const uint16_t planeCode = uint16_t(kHighestGrayLevel - plane);
        if (slotCount > 0) {
            std::fill(table + written, table + written + slotCount, planeCode);
            written += slotCount;
        } else {
            ++extended;
            // In mode 2 plane 5 is the first without a slot: its code 10 becomes 0x1A. At level 15
            // mode 0 writes 127 plain and 9 extended entries, which fills the table.
            table[written++] = uint16_t(planeCode | extended << 4);
        }
    }
    return uint8_t(written);
}

uint8_t getGrayModeByGryTab(uint8_t, const uint16_t* table)
{
    const int plain = int(std::count_if(table, table + kEntries, [](uint16_t entry) {
        return entry != 0 && (entry & 0xF0) == 0;
    }));
    return modeOfPlainCount(plain);
}

uint8_t writeGrayTable(recv_g_para_t& block, uint8_t grayLevel, uint8_t grayMode)
{
    Entries entries{};
    const uint8_t written = create_gray_table(grayLevel, grayMode, entries.data());
    // All entries are written, the unused zeros too, so no plain entry of an older table remains
    // to upset grayModeOfBlock.
    for (int i = 0; i < kEntries; ++i)
        block.setWord(recv_g_para_t::kGrayTable + 2 * i, entries[size_t(i)]);
    return written;
}

uint8_t grayModeOfBlock(const recv_g_para_t& block)
{
    Entries entries{};
    for (int i = 0; i < kEntries; ++i)
        entries[size_t(i)] = block.word(recv_g_para_t::kGrayTable + 2 * i);
    return getGrayModeByGryTab(0, entries.data());
}

} // namespace GreyTable
