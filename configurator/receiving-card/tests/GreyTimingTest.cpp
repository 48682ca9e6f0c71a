/*
 * Checks the grey timing arithmetic against tables of inputs and expected results, without a hub
 * or a dialog. The simple mappings come first: field codes, field orders, width classes and clock
 * codes. The refresh estimate then builds on the W1 field tables, and the timing check on the
 * start repeat count, which it lowers until a line fits or none does. Rows do not depend on each
 * other, so one can be added anywhere; inputs outside the known ranges have rows too, because
 * their fallback results are part of what is kept.
 */
#include "GreyTiming.h"
#include "W1FieldTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The values 0 to 3 are passed as the clock argument, from the fastest clock to the slowest, so
// reordering them would point the rows at other tables.
enum ClockIndex { k31M25, k20M83, k15M625, k12M50 };

std::vector<uint16_t> entries(const GreyTiming::FieldOrder& order, int count)
{
    // Nothing checks count against the size of order, so the callers assert the returned count
    // before they read that many entries.
    return std::vector<uint16_t>(order.begin(), order.begin() + count);
}

// n copies of each plane, in order.
std::vector<uint16_t> repeated(std::initializer_list<std::pair<int, uint16_t>> runs)
{
    // The count comes first in a run and the plane second: {8, 15} gives eight entries of 15.
    std::vector<uint16_t> list;
    for (const auto& run : runs)
        list.insert(list.end(), size_t(run.first), run.second);
    return list;
}

} // namespace

TEST(GreyTiming, FieldCodesByGreyModeAndLevel)
{
    // Within a mode the code rises by one per level: mode 0 starts at 9, so level 4 gives 13.
    // Modes 5 and -1 count from 34 as mode 3 does, giving 36 for level 2 and 35 for level 1. The
    // levels -1, 5 and 9 have no code and give 65535.
    const struct {
        int mode;
        int level;
        uint16_t code;
    } cases[] = {
        {0, 0, 9},  {0, 4, 13}, {1, 0, 12},      {1, 4, 16},      {2, 2, 21},      {3, 0, 34},
        {5, 2, 36}, {-1, 1, 35}, {0, 5, 65535}, {3, -1, 65535}, {2, 9, 65535},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GreyTiming::grayFieldCode(c.mode, c.level), c.code) << c.mode << ", " << c.level;
}

TEST(GreyTiming, FieldOrderRepeatsPlanesAndNumbersTheDividedOnes)
{
    GreyTiming::FieldOrder order;
    // A value that no entry takes, so that the zeroed tail checked below must have been written by
    // the call.
    order.fill(0xFFFF);
    ASSERT_EQ(GreyTiming::buildFieldOrder(7, 0, order), 128);
    EXPECT_EQ(entries(order, 128),
              repeated({{64, 15}, {32, 14}, {16, 13}, {8, 12}, {4, 11}, {2, 10}, {1, 9}, {1, 0x18}}));
    EXPECT_EQ(order[128], 0) << "the list is zeroed beyond what is written";

    // Repeat index 3 divides the counts by 8: plane 15 falls from 64 entries to 8, and plane 12
    // from 8 to 1. The planes below would get less than one; each gets a single entry with a
    // running number in the high digit, so 0x1B is the first of them, on plane 11. That makes 8 +
    // 4 + 2 + 1 + 4 = 19.
    ASSERT_EQ(GreyTiming::buildFieldOrder(7, 3, order), 19);
    EXPECT_EQ(entries(order, 19), repeated({{8, 15}, {4, 14}, {2, 13}, {1, 12}, {1, 0x1B}, {1, 0x2A}, {1, 0x39},
                                            {1, 0x48}}));

    // Planes 15 to 9 take 64 + 32 + 16 + 8 + 4 + 2 + 1 = 127 entries and planes 8 to 4 one each,
    // 132 in all.
    EXPECT_EQ(GreyTiming::buildFieldOrder(11, 0, order), 132);
    ASSERT_EQ(GreyTiming::buildFieldOrder(11, 6, order), 12);
    EXPECT_EQ(entries(order, 12), (std::vector<uint16_t>{0x0F, 0x1E, 0x2D, 0x3C, 0x4B, 0x5A, 0x69, 0x78, 0x87,
                                                         0x96, 0xA5, 0xB4}));
    EXPECT_EQ(GreyTiming::buildFieldOrder(7, 9, order), 128) << "an unknown repeat index counts as 0";
}

TEST(GreyTiming, FieldOrderStopsAtTheLastPlaneOfAGreyValue)
{
    // Sixteen planes fill the list exactly; a later bit would write beyond it.
    GreyTiming::FieldOrder order;
    // Planes 15 to 9 take 127 entries and planes 8 to 0 one each, so the capacity has to be 136.
    // The last entry is the ninth divided one, on plane 0, hence 0x90.
    ASSERT_EQ(GreyTiming::buildFieldOrder(15, 0, order), GreyTiming::kFieldOrderCapacity);
    EXPECT_EQ(order.back(), 0x90);
    EXPECT_EQ(GreyTiming::buildFieldOrder(255, 0, order), GreyTiming::kFieldOrderCapacity);
    EXPECT_EQ(order.back(), 0x90);
}

TEST(GreyTiming, WidthClassesAndFallbackScanTypes)
{
    // A width is rounded up to its class with the limits included: 96 stays 96 and 97 becomes 160.
    // Above 320 everything is 640. The refresh estimate expects such a class and gives 0 for a
    // width like 192.
    const std::pair<uint16_t, uint16_t> widths[] = {{0, 96},    {96, 96},   {97, 160}, {128, 160}, {160, 160},
                                                    {161, 320}, {320, 320}, {321, 640}, {65535, 640}};
    for (const auto& w : widths)
        EXPECT_EQ(GreyTiming::widthClass(w.first), w.second) << w.first;

    // Line counts without an entry, here 0 and 5, get the id of 8 lines.
    const std::pair<int, int> ids[] = {{4, 36}, {6, 40}, {8, 44}, {16, 48}, {32, 121}, {0, 44}, {5, 44}};
    for (const auto& id : ids)
        EXPECT_EQ(GreyTiming::lineHeightIdOfLines(id.first), id.second) << id.first;
}

TEST(GreyTiming, W1ClocksNumberTheirCodesAndLimitTheGreyLevels)
{
    // An index outside 0 to 3 comes back unchanged.
    const std::pair<int, int> codes[] = {{0, 0}, {1, 2}, {2, 5}, {3, 6}, {-1, -1}, {4, 4}};
    for (const auto& c : codes)
        EXPECT_EQ(GreyTiming::w1ClockCode(c.first), c.second) << c.first;

    // The way back from a code to its place in the list. With scan32 the places move down by one,
    // so code 6 gives 2 instead of 3; codes 0 and 9 both end at 0.
    const struct {
        int code;
        bool scan32;
        int index;
    } listed[] = {{6, false, 3}, {5, false, 2}, {2, false, 1}, {0, false, 0}, {3, false, 0},
                  {6, true, 2},  {5, true, 1},  {2, true, 0},  {0, true, 0},  {9, true, 0}};
    for (const auto& c : listed)
        EXPECT_EQ(GreyTiming::w1ClockListIndex(c.code, c.scan32), c.index) << c.code << " " << c.scan32;

    // scan32 lowers the count for clocks 1 and 2 only, to 4 and 3; clock 3 keeps 5. A clock
    // outside 0 to 3 gives -1.
    const struct {
        int clock;
        bool scan32;
        int levels;
    } greys[] = {{0, false, 5}, {1, false, 5}, {1, true, 4}, {2, true, 3}, {2, false, 5},
                 {3, true, 5},  {4, true, -1}, {-1, false, -1}};
    for (const auto& c : greys)
        EXPECT_EQ(GreyTiming::w1GreyLevelCount(c.clock, c.scan32), c.levels) << c.clock << " " << c.scan32;
}

TEST(GreyTiming, RefreshEstimateFromTheFieldTables)
{
    const struct {
        int clock;
        uint16_t grey;
        uint16_t width;
        uint8_t lineHeight;
        // The quotient in the row's comment, cut to a whole number, times 60: 36/15 counts as 2
        // and gives 120, not 144. Dividing after the multiplication would change such rows.
        int refresh;
    } cases[] = {
        {k31M25, 4096, 160, 16, 180},  // 48/16
        {k12M50, 2048, 160, 32, 180},  // 36/12: exactly 32 lines has its own cell
        {k12M50, 2048, 160, 20, 120},  // 36/15
        {k31M25, 256, 640, 9, 120},    // 18/9
        {k31M25, 256, 640, 4, 480},    // 72/9
        {k31M25, 1024, 320, 40, 180},  // 42/14
        {k20M83, 512, 96, 20, 240},    // 40/10
        {k20M83, 512, 96, 8, 840},     // 182/13
        {k15M625, 1024, 96, 32, 180},  // 33/11
        {k15M625, 1024, 96, 16, 300},  // 70/14
        {k20M83, 256, 96, 20, 420},    // no own row: the 31.25 MHz cell 84/12
        {k12M50, 2048, 160, 40, 180},  // above 32 lines: the row's last cell 36/12
        {k20M83, 512, 96, 32, 240},    // 40/10
        {k20M83, 512, 96, 40, 240},    // above 32 lines: the row's last cell, not the 31.25 MHz 78/13
        {k15M625, 1024, 96, 255, 180}, // 33/11
        {k15M625, 4096, 96, 4, 1200},  // counted as 2048: 300/15
        {k15M625, 8192, 96, 4, 1200},  // likewise
        {k31M25, 8192, 96, 4, 0},      // no cell
        {k12M50, 300, 96, 4, 0},       // no cell
        {k31M25, 256, 192, 4, 0},      // no such width class
        {4, 256, 96, 4, 0},            // no table
        {-1, 256, 96, 4, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GreyTiming::refreshRateW1(c.clock, c.grey, c.width, c.lineHeight), c.refresh)
            << c.clock << " " << c.grey << " " << c.width << " " << int(c.lineHeight);
}

TEST(GreyTiming, AFieldTableWritesOnlyTheCellsItHas)
{
    using Table = void (*)(uint16_t, uint16_t, uint8_t, uint16_t&, uint16_t&);
    const struct {
        Table table;
        uint16_t grey;
        uint16_t width;
        uint8_t lineHeight;
        uint16_t oneFld;
        uint16_t fld;
    } cases[] = {
        {W1FieldTables::getFieldCount20M83, 1000, 96, 4, 7, 3}, // no such grey level: left as it was
        {W1FieldTables::getFieldCount20M83, 4096, 160, 32, 48, 16},
        {W1FieldTables::getFieldCount12M50, 4096, 160, 17, 32, 16},
        {W1FieldTables::getFieldCount15M625, 2048, 96, 32, 75, 15},
        {W1FieldTables::getFieldCount31M25, 512, 640, 5, 40, 10},
    };
    for (const auto& c : cases) {
        // Starting values that only the row without a cell expects, so a table that wrote nothing
        // fails the other rows. A caller has to set both counts beforehand for the same reason.
        uint16_t oneFld = 7;
        uint16_t fld = 3;
        c.table(c.grey, c.width, c.lineHeight, oneFld, fld);
        EXPECT_EQ(oneFld, c.oneFld) << c.grey << " " << c.width << " " << int(c.lineHeight);
        EXPECT_EQ(fld, c.fld) << c.grey << " " << c.width << " " << int(c.lineHeight);
    }
}

// Results worked out apart, with every single-precision step rounded as the boxes'
// timing has it; the start repeat count is given for reference.
TEST(GreyTiming, TimingCheckLowersTheRepeatCountUntilTheLineFits)
{
    // At these clocks the start count does not settle the result: a start of 2 works at 31.25 MHz
    // with 32 lines and fails at 20.83 MHz with 16, both at width 192. The rows that start from 0
    // all fail.
    const struct {
        int clock;
        uint16_t width;
        uint8_t groups;
        uint16_t fieldCode;
        int lines;
        bool works;
    } cases[] = {
        {k20M83, 160, 2, 9, 8, true},   // start 7, fits at once
        {k31M25, 192, 2, 9, 32, true},  // start 2
        {k20M83, 320, 1, 9, 16, true},  // start 3
        {k31M25, 96, 2, 34, 8, true},   // start 4
        {k31M25, 160, 1, 13, 4, true},  // start 28, fits once lowered
        {k31M25, 640, 1, 9, 4, true},   // start 10, lowered
        {k31M25, 160, 1, 13, 16, true}, // start 7, lowered
        {k31M25, 192, 8, 13, 4, true},  // start 3, lowered
        {k31M25, 640, 2, 9, 4, true},   // start 5, lowered
        {k20M83, 192, 2, 9, 16, false}, // start 2, never fits
        {k15M625, 512, 1, 13, 4, false},
        {k15M625, 96, 8, 9, 4, false},
        {k20M83, 96, 4, 38, 4, false},
        {k15M625, 96, 1, 9, 32, false},
        {k20M83, 640, 2, 9, 16, false}, // start 0
        {k20M83, 512, 8, 38, 8, false}, // start 0
        {k31M25, 192, 8, 34, 8, false}, // start 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(GreyTiming::checkTimingW1(c.clock, c.width, c.groups, c.fieldCode, c.lines), c.works)
            << c.clock << " " << c.width << " " << int(c.groups) << " " << c.fieldCode << " " << c.lines;
}

TEST(GreyTiming, AtTheSlowestClockOnlyTheStartRepeatCountDecides)
{
    // Doubling the width halves the count from 2 to 1, and 2 is the least that passes.
    EXPECT_EQ(GreyTiming::startRepeatCount(k12M50, 160, 1, 34, 16), 2u);
    EXPECT_TRUE(GreyTiming::checkTimingW1(k12M50, 160, 1, 34, 16));
    EXPECT_EQ(GreyTiming::startRepeatCount(k12M50, 320, 1, 34, 16), 1u);
    EXPECT_FALSE(GreyTiming::checkTimingW1(k12M50, 320, 1, 34, 16));

    int works = 0;
    int fails = 0;
    for (uint16_t width : {96, 160, 192, 320, 512, 640}) {
        for (uint8_t groups : {1, 2, 4, 8}) {
            for (uint16_t fieldCode : {9, 13, 23, 34, 38}) {
                for (int lines : {2, 4, 8, 16, 32}) {
                    const bool expected = GreyTiming::startRepeatCount(k12M50, width, groups, fieldCode, lines) >= 2;
                    EXPECT_EQ(GreyTiming::checkTimingW1(k12M50, width, groups, fieldCode, lines), expected);
                    // The conditional picks which of the two counters is raised.
                    ++(expected ? works : fails);
                }
            }
        }
    }
    // Both outcomes must occur among the 600 combinations, or the sweep would show nothing about
    // one side of the limit.
    EXPECT_GT(works, 0);
    EXPECT_GT(fails, 0);
}

// Run under the sanitizers too: no count, width or clock makes the check divide by
// zero, overflow a conversion or read outside a table.
TEST(GreyTiming, TimingCheckHoldsForEveryInput)
{
    for (int clock : {-2, -1, 0, 1, 2, 3, 4, 27}) {
        for (uint16_t width : {0, 1, 96, 160, 192, 320, 512, 640, 25906, 65535}) {
            for (uint8_t groups : {0, 1, 2, 8, 255}) {
                for (uint16_t fieldCode : {0, 9, 13, 38, 65535}) {
                    for (int lines : {0, 1, 4, 16, 32, 255}) {
                        const bool works = GreyTiming::checkTimingW1(clock, width, groups, fieldCode, lines);
                        // Only zero groups, zero lines or a missing field code have a fixed answer
                        // here. For the other inputs, width 0 and unknown clocks included, the
                        // call just has to return.
                        if (groups == 0 || lines == 0 || fieldCode == GreyTiming::kNoFieldCode) {
                            EXPECT_FALSE(works) << clock << " " << width << " " << int(groups) << " " << lines;
                        }
                    }
                }
            }
        }
    }
}
