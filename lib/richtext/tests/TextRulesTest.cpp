/*
 * Checks the arithmetic behind a rich text box against worked values: font sizes in twips, line
 * spacing, text colour against its background and the top of a preview. Each test calls the
 * functions on plain numbers, so no text box is created. The case loops print the input that
 * failed.
 */
#include "ReadableColour.h"
#include "StyledTextBox.h"
#include "TextUnits.h"

#include <gtest/gtest.h>

TEST(TextUnits, SizesGoThroughWholePixelsAt96Dpi)
{
    const TextUnits units; // 15 twips a pixel, 96 dots per inch
    struct Case {
        int points;
        int twips;
        int shownPoints;
    };
    // 13 points are 17 whole pixels (255 twips), which show as 12 points again.
    const Case cases[] = {{12, 240, 12}, {13, 255, 12}, {9, 180, 9}, {72, 1440, 72}, {8, 150, 7}};
    // Both directions drop the fraction: 8 points are 10.67 pixels, cut to 10 (150 twips), which
    // are 7.5 points and show as 7.
    for (const Case& c : cases) {
        EXPECT_EQ(units.twipsForPoints(c.points), c.twips) << c.points;
        EXPECT_EQ(units.pointsForTwips(c.twips), c.shownPoints) << c.points;
    }
}

TEST(TextUnits, SizesAt120Dpi)
{
    TextUnits units;
    units.twipsPerPixel = 12.0;
    units.dotsPerInchY = 120;
    // 12 points are 20 pixels here, and 20 x 12 twips again make 240.
    EXPECT_EQ(units.twipsForPoints(12), 240);
    EXPECT_EQ(units.pointsForTwips(240), 12);
}

TEST(TextUnits, SpacingValueIsTwentiethsOfALine)
{
    EXPECT_DOUBLE_EQ(TextUnits::lineHeightPercent(20), 100.0);
    EXPECT_DOUBLE_EQ(TextUnits::lineHeightPercent(18), 90.0);
    EXPECT_DOUBLE_EQ(TextUnits::lineHeightPercent(30), 150.0);
    // Values must survive the trip through a percentage exactly: 33 becomes 165 and comes back as
    // 33.
    for (int value : {8, 18, 20, 33, 256})
        EXPECT_EQ(TextUnits::spacingValueForPercent(TextUnits::lineHeightPercent(value)), value);
}

TEST(ReadableColour, TextCloseToTheBackgroundTakesItsInverse)
{
    struct Case {
        quint32 text;
        quint32 back;
        std::optional<quint32> expected;
    };
    const Case cases[] = {
        {0xE0E0E0, 0xFFFFFF, 0x000000}, // distance 93
        {0x646464, 0xFFFFFF, std::nullopt}, // distance 465
        {0x000000, 0x000000, 0xFFFFFF},
        {0x404040, 0x000000, std::nullopt}, // 3 x 64 = 192
        {0x2A2A2A, 0x000000, 0xFFFFFF}, // 3 x 42 = 126
        {0x2B2B2B, 0x000000, std::nullopt}, // 3 x 43 = 129
        {0x102030, 0x203040, 0xDFCFBF},
    };
    // The background is inverted, not the text: 0x203040 gives 0xDFCFBF. With enough distance the
    // result is empty.
    for (const Case& c : cases) {
        EXPECT_EQ(readableTextColour(c.text, c.back, 128), c.expected) << std::hex << c.text << " on " << c.back;
    }
}

TEST(PreviewTop, KeepsTheCaretLineInTheMiddleOfLongTexts)
{
    struct Case {
        int caretY, scroll, pages, height, top;
    };
    const Case cases[] = {
        {450, 0, 3, 300, 300},   // three pages: from y = 450 - 150
        {100, 0, 3, 300, 0},     // never above the document
        {200, 400, 3, 300, 450}, // scrolled: the caret's document position
        {200, 400, 1, 300, 50},  // one page: the scroll position does not count
        {10, 0, 1, 301, 0},
    };
    // A caret near the start is held at 0: 10 - 150 would give -140.
    for (const Case& c : cases)
        EXPECT_EQ(StyledTextBox::previewTop(c.caretY, c.scroll, c.pages, c.height), c.top) << c.caretY;
}
