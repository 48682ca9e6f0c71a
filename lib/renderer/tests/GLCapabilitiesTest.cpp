/*
 * Checks how the OpenGL version text becomes a number and which text effects, colour effects and
 * styles are offered at that number. The functions take plain strings and integers, so no GL
 * context is needed. Most version-dependent answers turn on 330, which is why 320 and 330 are both
 * asked.
 */
#include "GLCapabilities.h"

#include <gtest/gtest.h>

#include <string>

using namespace GLCapabilities;

TEST(GLCapabilitiesTest, VersionNumberFromTheVersionText)
{
    EXPECT_EQ(parseGLVersion("2.1").number(), 210);
    EXPECT_EQ(parseGLVersion("3.3.0").number(), 330);
    EXPECT_EQ(parseGLVersion("4.6.0 NVIDIA 535.54").number(), 460);
    // The number is major * 100 + minor * 10 + release, with the release added whole: 400 + 50 +
    // 13497 = 13947. It is therefore good for at-least comparisons but cannot be split back into
    // its parts.
    EXPECT_EQ(parseGLVersion("4.5.13497 Compatibility Profile").number(), 13947);
    EXPECT_EQ(parseGLVersion("4.5 (Compatibility Profile) Mesa 22.3.6").number(), 450);
    EXPECT_EQ(parseGLVersion(nullptr).number(), 0);
    EXPECT_EQ(parseGLVersion("garbage").number(), 0);
}

TEST(GLCapabilitiesTest, DescriptionHasOnlyTheStringsThatExist)
{
    // Every line ends with a carriage return and line feed, the last one too; a null string drops
    // its label along with the value.
    EXPECT_EQ(describeGL("4.5", "4.50", "Mesa", "llvmpipe"),
              "OpenGL version: 4.5\r\nGLSL version: 4.50\r\nGL_VENDOR: Mesa\r\nGL_RENDERER: llvmpipe\r\n");
    EXPECT_EQ(describeGL("2.1", nullptr, "Mesa", nullptr), "OpenGL version: 2.1\r\nGL_VENDOR: Mesa\r\n");
}

struct EffectCase {
    int textEffect;
    int colourEffect;
    bool at119;
    bool at200;
    bool at300;
    bool at330;
};

class EffectTableTest : public testing::TestWithParam<EffectCase> {};

TEST_P(EffectTableTest, AnswersByVersion)
{
    const EffectCase c = GetParam();
    EXPECT_EQ(effectSupported(c.textEffect, c.colourEffect, 119), c.at119);
    EXPECT_EQ(effectSupported(c.textEffect, c.colourEffect, 200), c.at200);
    EXPECT_EQ(effectSupported(c.textEffect, c.colourEffect, 300), c.at300);
    EXPECT_EQ(effectSupported(c.textEffect, c.colourEffect, 330), c.at330);
}

// Support depends on the pair, not on each number alone. Colour effect 41 goes with text effects
// 0, 3 and 4 but not with 5 or 14, while 42 is refused for 0 and accepted for 14 at 330. Effects
// 10, 12, 14 and 36 need 330 even with a fitting colour effect.
INSTANTIATE_TEST_SUITE_P(Table, EffectTableTest, testing::Values(
    EffectCase{0, 0, true, true, true, true},
    EffectCase{0, 41, true, true, true, true},
    EffectCase{0, 42, false, false, false, false},
    EffectCase{0, -1, false, false, false, false},
    EffectCase{1, 0, false, false, false, false},
    EffectCase{2, 0, false, false, false, false},
    EffectCase{7, 0, false, false, false, false},
    EffectCase{9, 0, false, false, false, false},
    EffectCase{-1, 0, false, false, false, false},
    EffectCase{40, 0, false, false, false, false},
    EffectCase{3, 41, true, true, true, true},
    EffectCase{4, 41, true, true, true, true},
    EffectCase{5, 41, false, false, false, false},
    EffectCase{5, 40, true, true, true, true},
    EffectCase{21, 7, true, true, true, true},
    EffectCase{39, 0, true, true, true, true},
    EffectCase{10, 0, false, false, false, true},
    EffectCase{36, 0, false, false, false, true},
    EffectCase{12, 0, false, false, false, true},
    EffectCase{12, 1, false, false, false, false},
    EffectCase{14, 35, false, false, false, true},
    EffectCase{14, 34, false, false, false, false},
    EffectCase{14, 41, false, false, false, false},
    EffectCase{14, 42, false, false, false, true}));

TEST(GLCapabilitiesTest, StylesByVersion)
{
    for (int version : {119, 200, 300, 320}) {
        EXPECT_TRUE(modeSupported(0, 0, version));
        EXPECT_TRUE(modeSupported(16, 0, version));
        EXPECT_FALSE(modeSupported(16, 1, version));
        EXPECT_TRUE(modeSupported(15, 1, version));
        EXPECT_FALSE(modeSupported(0, 2, version)) << version;
        EXPECT_TRUE(modeSupported(0, 3, version));
        EXPECT_FALSE(modeSupported(5, 3, version));
        EXPECT_FALSE(modeSupported(0, 4, version));
        EXPECT_FALSE(effectSupported(10, 0, version));
    }
    EXPECT_TRUE(modeSupported(0, 2, 330));
    // Reaching 330 is not enough by itself: the second value 2 is still refused together with 3.
    EXPECT_FALSE(modeSupported(3, 2, 330));
    EXPECT_TRUE(effectSupported(10, 0, 330));
}
