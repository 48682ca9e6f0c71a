/*
 * Checks the grey table, which gives each bit plane a number of slots, and the distribution that
 * deals those slots over the rows of a register block. Tables are compared with written-out values
 * and read back for their mode, then serve as the reference for the dealing: expanding area A must
 * give the same slots that create_gray_table lists. Levels, modes and row counts outside the range
 * are compared with the in-range call they are cut to.
 */
#include "GreyDistribution.h"
#include "GreyTable.h"
#include "RecvGPara.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using GreyEntries = std::array<uint16_t, GreyTable::kEntries>;
using B = recv_g_para_t;

// Prefills the array with 0xEEEE, so a slot that create_gray_table leaves alone shows up in a
// comparison instead of passing as a cleared one. The vector holds all kEntries slots, used or
// not; count receives the number of used ones and may be left null.
std::vector<uint16_t> table(uint8_t level, uint8_t mode, uint8_t* count = nullptr)
{
    GreyEntries entries;
    entries.fill(0xEEEE);
    const uint8_t written = GreyTable::create_gray_table(level, mode, entries.data());
    if (count)
        *count = written;
    return std::vector<uint16_t>(entries.begin(), entries.end());
}

// The offset is in bytes and an entry is a two-byte word, so row 2 starts 2 * 16 * 2 = 64 bytes
// into area A.
std::vector<uint16_t> areaARow(const recv_g_para_t& block, int row)
{
    std::vector<uint16_t> out;
    for (int i = 0; i < 16; ++i)
        out.push_back(block.word(B::kGrayAreaA + 2 * (16 * row + i)));
    return out;
}

// Area B has one byte for each entry of area A, so row 2 starts 32 bytes in and index i means the
// same cell in both rows.
std::vector<uint8_t> areaBRow(const recv_g_para_t& block, int row)
{
    return std::vector<uint8_t>(block.bytes + B::kGrayAreaB + 16 * row, block.bytes + B::kGrayAreaB + 16 * row + 16);
}

TEST(GreyTable, DefaultRecordTableHasTwentyThreeEntries)
{
    uint8_t count = 0;
    const std::vector<uint16_t> t = table(11, 3, &count);
    EXPECT_EQ(count, 23);
    // Mode 3 gives plane 15 eight slots and halves the number from plane to plane: 8 + 4 + 2 + 1 =
    // 15 slots for planes 15 to 12. Planes 11 to 4 get one slot each, with a running number in the
    // high nibble, so 0x84 is plane 4 as the eighth of them: 15 + 8 = 23.
    std::vector<uint16_t> expected(8, 15);
    expected.insert(expected.end(), 4, 14);
    expected.insert(expected.end(), 2, 13);
    for (uint16_t e : {12, 0x1B, 0x2A, 0x39, 0x48, 0x57, 0x66, 0x75, 0x84})
        expected.push_back(e);
    expected.resize(GreyTable::kEntries, 0);
    EXPECT_EQ(t, expected);
    EXPECT_EQ(GreyTable::getGrayModeByGryTab(11, t.data()), 3);
}

TEST(GreyTable, LargestTableFillsAllSlots)
{
    uint8_t count = 0;
    // Mode 0 starts with 64 slots: 64 + 32 + 16 + 8 + 4 + 2 + 1 = 127 for planes 15 to 9, and one
    // each for planes 8 to 0 makes 136.
    const std::vector<uint16_t> t = table(15, 0, &count);
    EXPECT_EQ(count, 136);
    EXPECT_EQ(t.back(), 0x90) << "plane 0 as the ninth extended plane";
    EXPECT_EQ(std::count(t.begin(), t.end(), 15), 64);
    EXPECT_EQ(GreyTable::getGrayModeByGryTab(0, t.data()), 0);
}

TEST(GreyTable, ModeOfEveryTableIsFoundAgain)
{
    for (int mode = 0; mode <= 7; ++mode) {
        const std::vector<uint16_t> t = table(11, uint8_t(mode));
        // Mode 7 and above build the first plane like mode 0; its table reads as mode 0.
        const int expected = mode == 7 ? 0 : mode;
        EXPECT_EQ(GreyTable::getGrayModeByGryTab(11, t.data()), expected) << "mode " << mode;
    }
    // An all-zero table reads as mode 7, a value that none of the built tables above gives back.
    const GreyEntries empty{};
    EXPECT_EQ(GreyTable::getGrayModeByGryTab(0, empty.data()), 7);
}

TEST(GreyTable, LevelsAboveFifteenStayInsideTheTable)
{
    uint8_t count = 0;
    const std::vector<uint16_t> t = table(200, 0, &count);
    EXPECT_EQ(count, 136);
    EXPECT_EQ(t, table(15, 0));
}

TEST(GreyTable, BlockTableIsLittleEndianAndReadsBack)
{
    recv_g_para_t block = defaultRecvGPara();
    // The fill makes sure that the zero checked in slot 12 was written by writeGrayTable and was
    // not there before.
    std::fill(block.bytes + B::kGrayTable, block.bytes + B::kGrayAreaB, 0xEE);
    EXPECT_EQ(GreyTable::writeGrayTable(block, 10, 5), 2 + 1 + 9) << "planes 0 and 1 plain, 2 to 10 extended";
    EXPECT_EQ(block.byte(B::kGrayTable), 15);
    EXPECT_EQ(block.byte(B::kGrayTable + 1), 0);
    EXPECT_EQ(block.word(B::kGrayTable + 2 * 11), 0x95);
    EXPECT_EQ(block.word(B::kGrayTable + 2 * 12), 0) << "the rest of the table is cleared";
    EXPECT_EQ(GreyTable::grayModeOfBlock(block), 5);
}

// The default record (level 11, mode 3) over 8 rows, worked by hand: the 23 slots
// fill 3 columns, the rows are interleaved and each row's second run is turned.
TEST(GreyDistribution, DefaultRecordExample)
{
    recv_g_para_t block = defaultRecvGPara();
    GreyDistribution::createNewGrayTable(block, 11, 3, 8);
    const std::vector<std::vector<uint16_t>> rows = {
        {0x000F, 0x0039, 0x800E}, {0x000F, 0x002A, 0x801B}, {0x000F, 0x0048, 0x800E}, {0x000F, 0x800C, 0x8000},
        {0x000F, 0x0057, 0x800E}, {0x000F, 0x0084, 0x800D}, {0x000F, 0x0066, 0x800E}, {0x000F, 0x0075, 0x800D}};
    for (int g = 0; g < 8; ++g) {
        std::vector<uint16_t> expected = rows[size_t(g)];
        expected.resize(16, 0);
        EXPECT_EQ(areaARow(block, g), expected) << "row " << g;
        // 23 slots leave one of the 24 cells empty, so row 3 has two runs. Area B holds the row's
        // run count less one in the high nibble and the plane's distance from 15 in the low one:
        // 0x0039 in row 0 gives 2 << 4 | 6 = 0x26, 0x800C in row 3 gives 0x13. A plane of 0, as in
        // an empty cell, leaves the low nibble 0.
        const int cnt = g == 3 ? 2 : 3;
        const std::vector<uint8_t> b = areaBRow(block, g);
        for (int i = 0; i < 16; ++i) {
            const int plane = expected[size_t(i)] & 0x0F;
            EXPECT_EQ(b[size_t(i)], uint8_t((cnt - 1) << 4 | (plane ? 15 - plane : 0))) << g << "/" << i;
        }
    }
}

// Every slot of the grey table lands in exactly one row, whatever the level and mode:
// expanding the repeat counts of area A gives back the table's entries.
TEST(GreyDistribution, EverySlotIsDealtOnce)
{
    for (int level = 7; level <= 15; ++level)
        for (int mode = 0; mode <= 5; ++mode) {
            recv_g_para_t block = defaultRecvGPara();
            GreyDistribution::createNewGrayTable(block, level, mode, 8);
            std::vector<uint16_t> dealt;
            for (int g = 0; g < 8; ++g)
                for (uint16_t entry : areaARow(block, g)) {
                    // The low byte is the grey table's entry. Zero means an empty cell, such as
                    // the 0x8000 at the end of row 3 in the example above.
                    const uint16_t value = entry & 0xFF;
                    if (value == 0)
                        continue;
                    dealt.push_back(value);
                    // With bit 15 set the high byte is no count. Otherwise it counts further slots
                    // of the same plane, so 0x010F stands for two slots of 15.
                    const int repeats = entry & 0x8000 ? 0 : entry >> 8;
                    dealt.insert(dealt.end(), size_t(repeats), uint16_t(value & 0x0F));
                }
            uint8_t count = 0;
            std::vector<uint16_t> expected = table(uint8_t(level), uint8_t(mode), &count);
            expected.resize(count);
            // Dealing changes the order of the slots, so both lists are sorted and only their
            // contents are compared.
            std::sort(dealt.begin(), dealt.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(dealt, expected) << "level " << level << " mode " << mode;
        }
}

TEST(GreyDistribution, UndefinedLevelsModesAndRowsAreKeptInRange)
{
    recv_g_para_t high = defaultRecvGPara();
    recv_g_para_t fifteen = defaultRecvGPara();
    GreyDistribution::createNewGrayTable(high, 40, 0, 8);
    GreyDistribution::createNewGrayTable(fifteen, 15, 0, 8);
    EXPECT_TRUE(std::equal(high.bytes, high.bytes + B::kSize, fifteen.bytes));

    // Mode 6: one slot per plane, as the grey table builds it; one column, so every
    // entry ends its row.
    recv_g_para_t mode6 = defaultRecvGPara();
    GreyDistribution::createNewGrayTable(mode6, 7, 6, 8);
    // The eight slots are 0x0F, 0x1E, 0x2D and so on to 0x78. Even rows take them from the front
    // and odd rows from the back, so rows 0 to 3 get 0x0F, 0x78, 0x1E and 0x69, each with bit 15
    // set.
    const uint16_t firstOfRow[8] = {0x800F, 0x8078, 0x801E, 0x8069, 0x802D, 0x805A, 0x803C, 0x804B};
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(areaARow(mode6, g)[0], firstOfRow[g]) << "row " << g;

    // More rows than area A holds are cut to 8; nothing past the areas changes.
    recv_g_para_t many = defaultRecvGPara();
    recv_g_para_t eight = defaultRecvGPara();
    GreyDistribution::createNewGrayTable(many, 11, 3, 100);
    GreyDistribution::createNewGrayTable(eight, 11, 3, 8);
    EXPECT_TRUE(std::equal(many.bytes, many.bytes + B::kSize, eight.bytes));
    recv_g_para_t none = defaultRecvGPara();
    recv_g_para_t one = defaultRecvGPara();
    // Zero rows give the same block, byte for byte, as one row.
    GreyDistribution::createNewGrayTable(none, 11, 3, 0);
    GreyDistribution::createNewGrayTable(one, 11, 3, 1);
    EXPECT_TRUE(std::equal(none.bytes, none.bytes + B::kSize, one.bytes));
}

} // namespace
