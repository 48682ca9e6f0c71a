/*
 * Pins the arithmetic that estimates refresh count, minimum OE and efficiency, with the list
 * look-ups and the shift width beside it. One hand-worked screen is the base: the edge cases each
 * change a fresh copy of it and run the same calculation. The look-up and shift-width checks stand
 * alone and pass plain values, so the tests share no state and run in any order.
 */
#include "PerformanceFigures.h"

#include <gtest/gtest.h>

using namespace PerformanceFigures;

namespace {

// 128 pixels at clock figure 56, 1/8 scan, normal refresh, "High Refresh Rate",
// 2048 grey levels, no blanking: 22 sub-fields (planes 15 x8, 14 x4, 13 x2, 12, then
// 11 to 5 divided by 2 to 7), 11 refreshes per sixtieth, 7 spare clocks per line.
Inputs typical()
{
    // Clock, scan count and blanking go in as resolved values, the ones clockOf(false, 3),
    // scanCountOf(6) and blankingOf("0") give, while the grey level stays a list index.
    Inputs in;
    in.width = 128;
    in.clock = 56;
    in.scanCount = 8;
    in.refreshMultiplier = 1;
    in.grayMode = 3;
    in.grayLevelIndex = 3;
    in.blanking = 18;
    return in;
}

} // namespace

TEST(PerformanceFigures, ATypicalScreenWorkedByHand)
{
    const Figures figures = compute(typical());
    EXPECT_EQ(figures.refreshCount, 11u);
    // 135 is the 128 pixels plus the 7 spare clocks of a line, so 7560 / 128 = 59.0625.
    EXPECT_DOUBLE_EQ(figures.minimumOE, 135.0 * 56 / 128);
    EXPECT_EQ(figureText(figures.minimumOE), "59.0625");
    // (21 x 135 / 153 + 135 / 153) / 22 x 16 / 22 x 100: the fourth planes' run starts at entry 13.
    EXPECT_EQ(figureText(figures.efficiency), "64.1711");
}

TEST(PerformanceFigures, EdgesOfTheEstimate)
{
    struct Case {
        const char* what;
        // A plain function pointer suffices because the lambdas capture nothing.
        void (*change)(Inputs&);
        uint32_t refreshCount;
        double minimumOE;
    } cases[] = {
        {"a photo refresh counts eight times", [](Inputs& in) { in.refreshMultiplier = 8; }, 88, 135.0 * 56 / 128},
        // 136 sub-fields, none spare: 4 x 32 / 512 is below the least OE.
        {"a short OE shows 8",
         [](Inputs& in) {
             in.width = 4;
             in.clock = 32;
             in.scanCount = 1;
             in.grayMode = 0;
             in.grayLevelIndex = 8;
         },
         172, 8},
        // 64 x (63470 + 18 + 8 x (132 x 63470 + 18 x 132 - 144 + 400)) is 2 to the 32.
        {"a divisor wrapping to 0 gives no figures",
         [](Inputs& in) {
             in.width = 63470;
             in.clock = 64;
             in.grayMode = 0;
             in.grayLevelIndex = 4;
             in.blanking = 50;
         },
         0, 0},
        {"a width past 16 bits wraps like the card's", [](Inputs& in) { in.width = 65536 + 128; }, 11, 0},
    };
    for (const Case& c : cases) {
        // Starting again from the base keeps one case's changes out of the next.
        Inputs in = typical();
        c.change(in);
        const Figures figures = compute(in);
        EXPECT_EQ(figures.refreshCount, c.refreshCount) << c.what;
        // An expected OE of 0 beside a nonzero refresh count leaves the OE unchecked, as in the
        // wrapped-width row.
        if (c.minimumOE > 0) {
            EXPECT_DOUBLE_EQ(figures.minimumOE, c.minimumOE) << c.what;
        }
        if (c.refreshCount == 0) {
            // Exact zeros also rule out the infinity or NaN a floating-point division by zero
            // would leave.
            EXPECT_EQ(figures.minimumOE, 0.0) << c.what;
            EXPECT_EQ(figures.efficiency, 0.0f) << c.what;
        }
    }
}

TEST(PerformanceFigures, ChoicesReadFromTheLists)
{
    EXPECT_EQ(clockOf(false, 3), 56);
    EXPECT_EQ(clockOf(true, 0), 30000000);
    // 150000000 / 7 and, at index 3, 150000000 / 11 are cut to whole numbers, whereas index 4
    // keeps its fraction.
    EXPECT_EQ(clockOf(true, 1), 21428571);
    EXPECT_EQ(clockOf(true, 3), 13636363);
    EXPECT_DOUBLE_EQ(clockOf(true, 4), 150000000.0 / 9);

    // Positions are not counts: 9 means 7 lines. Past either end, 32 and -1 fall back to 16.
    const std::pair<int, uint32_t> scans[] = {{0, 1}, {6, 8}, {7, 16}, {8, 32}, {9, 7}, {16, 15},
                                              {17, 17}, {31, 31}, {32, 16}, {-1, 16}};
    for (const auto& [index, count] : scans)
        EXPECT_EQ(scanCountOf(index), count) << "scan mode " << index;

    // Within the list the levels are 256 shifted left by the index, so 3 gives 2048; 9 and -1 fall
    // back to 4096.
    const std::pair<int, uint32_t> greys[] = {{0, 256}, {3, 2048}, {4, 4096}, {8, 65536}, {9, 4096}, {-1, 4096}};
    for (const auto& [index, levels] : greys)
        EXPECT_EQ(greyLevelsOf(index), levels) << "grey level " << index;

    EXPECT_EQ(blankingOf("0"), 18u);
    EXPECT_EQ(blankingOf("2"), 50u);
    // Text that is no number counts like "0".
    EXPECT_EQ(blankingOf("x"), 18u);

    EXPECT_EQ(effectiveGrayMode(5, false), 5);
    EXPECT_EQ(effectiveGrayMode(-1, false), -1);
    // The flag replaces only the unset mode -1; a chosen mode such as 3 stands.
    EXPECT_EQ(effectiveGrayMode(-1, true), 5);
    EXPECT_EQ(effectiveGrayMode(3, true), 3);
}

TEST(PerformanceFigures, TheShiftWidth)
{
    const struct {
        const char* what;
        uint32_t load;
        uint8_t lines;
        int code;
        int kept;
        uint8_t outputs;
        uint32_t width;
    } cases[] = {
        {"scan type 69 multiplies by its 8 lines", 128, 8, 69, 1, 0, 1024},
        {"scan type 0 keeps the load width", 128, 8, 0, 1, 0, 128},
        {"scan type 255 keeps the load width", 128, 8, 255, 1, 0, 128},
        {"kept output mode 2 halves", 128, 8, 69, 2, 0, 512},
        {"kept output mode 5 is no divisor", 128, 8, 69, 5, 0, 1024},
        {"the record's outputs divide", 128, 8, 69, 1, 4, 256},
        {"the record's top bit is no output", 128, 8, 69, 1, 0x84, 256},
        {"more than 16 outputs count as 16", 128, 8, 69, 1, 40, 64},
    };
    // For example 0x84 loses its top bit and leaves 4, so 128 x 8 / 4 = 256; an output count of 0
    // divides nothing.
    for (const auto& c : cases)
        EXPECT_EQ(shiftWidthOf(c.load, c.lines, c.code, c.kept, c.outputs), c.width) << c.what;
}
