/*
 * Checks how a colour mode and a record's stored colours become the list to draw with, and how a
 * single character takes its colour from that list. The tests follow the same path as the data:
 * buildColourList makes the list, colourPair picks from it, and characterColour combines both with
 * the character's index and the number of characters. blendColour, the arithmetic behind the
 * gradients, is checked on its own with exact values.
 */
#include "records/SingleLineTxtData.h"
#include "text/ColourMode.h"
#include "text/tests/TextFixture.h"

#include <gtest/gtest.h>

namespace {

using ColourMode::blendColour;
using ColourMode::buildColourList;
using ColourMode::characterColour;
using ColourMode::colourPair;

using TextFixture::kBlue;
using TextFixture::kGreen;
using TextFixture::kRed;
using TextFixture::kWhite;

// The default font colour appears in none of the stored lists, so a result of 0x123456 can only
// have come from FontColor.
SingleLineTxtData record(int mode, std::vector<int> list, int fontColour = 0x123456)
{
    SingleLineTxtData r;
    r.TxtColorMode = mode;
    r.FontColorList = std::move(list);
    r.FontColor = fontColour;
    return r;
}

TEST(ColourMode, ListsByMode)
{
    const std::vector<QRgb> rainbow{kRed, kGreen, kBlue, 0x00FFFF, 0xFF00FF, 0xFFFF00,
                                    kRed, kGreen, kBlue, 0x00FFFF, 0xFF00FF, 0xFFFF00};
    // Modes 0 and 41 ignore the stored list and give the font colour. Modes 3 and 40 need two
    // colours and fall back to white alone, and 40 drops a third. Modes 31 and 34 give the fixed
    // rainbow whatever is stored, and numbers outside the range, -1 and 42, give an empty list.
    struct Case {
        int mode;
        std::vector<int> stored;
        std::vector<QRgb> expected;
    } cases[] = {
        {0, {0xFF0000, 0x0000FF}, {0x123456}},
        {41, {}, {0x123456}},
        {3, {0xFF0000, 0x0000FF}, {kRed, kBlue}},
        {3, {0xFF0000}, {kWhite}},
        {27, {1, 2, 3}, {1, 2, 3}},
        {31, {0x111111, 0x222222}, rainbow},
        {34, {}, rainbow},
        {37, {}, {kWhite}},
        {40, {0xFF0000, 0x00FF00, 0x0000FF}, {kRed, kGreen}},
        {40, {0xFF0000}, {kWhite}},
        {-1, {1, 2}, {}},
        {42, {1, 2}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buildColourList(record(c.mode, c.stored)), c.expected) << "mode " << c.mode;
}

TEST(ColourMode, BlendMovesEveryChannelByTheWholePartOfTheFraction)
{
    EXPECT_EQ(blendColour(kRed, kBlue, 0.0f), kRed);
    EXPECT_EQ(blendColour(kRed, kBlue, 1.0f), kBlue);
    // Half of 255 is 127.5, of which 127 is used: red falls to 255 - 127 = 128 and blue rises to
    // 127.
    EXPECT_EQ(blendColour(kRed, kBlue, 0.5f), qRgb(128, 0, 127) & 0xFFFFFF);
    EXPECT_EQ(blendColour(0x0A1400, 0x000A14, 0.5f), 0x050F0Au);
}

TEST(ColourMode, CharacterColours)
{
    // Mode 40: from the first to the second colour of the list; blue is not used.
    const std::vector<QRgb> twoOfThree = buildColourList(record(40, {0xFF0000, 0x00FF00, 0x0000FF}));
    const auto pair40 = colourPair(40, twoOfThree);
    EXPECT_EQ(characterColour(40, twoOfThree, pair40, 0, 5), kRed);
    // The fraction is index / (count - 1), here 2 / 4, so that the last of five characters gets
    // the second colour in full.
    EXPECT_EQ(characterColour(40, twoOfThree, pair40, 2, 5), qRgb(128, 127, 0) & 0xFFFFFF);
    EXPECT_EQ(characterColour(40, twoOfThree, pair40, 4, 5), kGreen);

    // Mode 37: the list over and over.
    const std::vector<QRgb> three{kRed, kGreen, kBlue};
    const auto pair37 = colourPair(37, three);
    std::vector<QRgb> seven;
    // Seven characters over three colours end on index 6 % 3 = 0, red again.
    for (int k = 0; k < 7; ++k)
        seven.push_back(characterColour(37, three, pair37, k, 7));
    EXPECT_EQ(seven, (std::vector<QRgb>{kRed, kGreen, kBlue, kRed, kGreen, kBlue, kRed}));

    // Modes with an image draw white; modes 0 and 41 the font colour, one character too.
    EXPECT_EQ(characterColour(3, three, colourPair(3, three), 1, 3), kWhite);
    const std::vector<QRgb> font{0x123456};
    EXPECT_EQ(characterColour(0, font, colourPair(0, font), 0, 1), 0x123456u);
    EXPECT_EQ(characterColour(41, font, colourPair(41, font), 3, 9), 0x123456u);
}

} // namespace
