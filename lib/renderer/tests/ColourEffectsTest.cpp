/*
 * Checks the colour overlays laid over a text, frame by frame and without drawing. Each call of
 * nextOverlay advances the counters of the effect it draws and returns the bands, angle, scale and
 * blend for that frame, so the tests count calls as frames. The counters live in the ColourEffects
 * object, which is why each test, or each case that needs a clean start, makes a new one.
 */
#include "ColourEffects.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t kRed = 0x0000FF;   // red in the low byte
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0xFF0000;

// The default text effect 3 is one on which colour effect 41 draws its edge mask, so a test names
// another only where the text effect matters.
TextSettings settingsFor(int colourEffect, const std::vector<std::uint32_t>& colours, int effect = 3, int variant = 402)
{
    TextSettings s;
    s.colourEffect = colourEffect;
    s.setColours(colours);
    s.effect = effect;
    s.variant = variant;
    s.step = 0.01f;
    return s;
}

TEST(ColourEffects, StaticGradientsTurnByGroup)
{
    struct Case {
        int colourEffect;
        float angle;
        float scale;
    };
    // Three colours make two bands of width 1 across -1 to 1. The diagonal cases are enlarged by
    // the square root of 2, since a square turned by 45 degrees would otherwise leave the corners
    // uncovered.
    for (const Case& c : {Case{1, 0, 1}, Case{5, 0, 1}, Case{6, 90, 1}, Case{11, 45, 1.41421356f},
                          Case{20, -45, 1.41421356f}}) {
        ColourEffects effects;
        const ColourEffects::Overlay o = effects.nextOverlay(settingsFor(c.colourEffect, {kRed, kGreen, kBlue}));
        ASSERT_EQ(o.bands.size(), 2u) << c.colourEffect;
        EXPECT_FLOAT_EQ(o.bands[0].x, -1);
        EXPECT_FLOAT_EQ(o.bands[0].width, 1);
        EXPECT_FLOAT_EQ(o.bands[1].x, 0);
        EXPECT_FLOAT_EQ(o.bands[0].from.red, 1);
        EXPECT_FLOAT_EQ(o.bands[1].to.blue, 1);
        EXPECT_FLOAT_EQ(o.angle, c.angle);
        EXPECT_FLOAT_EQ(o.scale, c.scale);
        EXPECT_EQ(o.blend, ColourEffects::Overlay::Blend::Multiply);
    }
}

TEST(ColourEffects, OverlaysNeedColoursAndEffectsOutsideTheCatalogueHaveNone)
{
    ColourEffects effects;
    EXPECT_TRUE(effects.nextOverlay(settingsFor(3, {kRed})).empty()) << "white text, no overlay";
    // With two colours this effect fades, so this is the call that could have moved the fade step
    // read at the end.
    EXPECT_TRUE(effects.nextOverlay(settingsFor(22, {kRed})).empty());
    EXPECT_TRUE(effects.nextOverlay(settingsFor(0, {kRed, kBlue})).empty());
    EXPECT_TRUE(effects.nextOverlay(settingsFor(37, {kRed, kBlue})).empty());
    EXPECT_TRUE(effects.nextOverlay(settingsFor(41, {})).empty());
    EXPECT_TRUE(effects.nextOverlay(settingsFor(50, {kRed, kBlue})).empty());
    EXPECT_EQ(effects.fadeStep(), 0) << "an overlay not drawn moves no counter";
}

TEST(ColourEffects, FadeTakesOneHundredAndOneFramesPerPairThenJumpsBack)
{
    ColourEffects effects;
    const TextSettings s = settingsFor(22, {kRed, kBlue});
    std::vector<ColourEffects::Rgba> shown;
    // Each pair takes steps 0 to 100, which makes 101 frames. The first call already shows step 1,
    // so index 49 is step 50, index 99 is step 100 with pure blue, and index 100 is step 0 again.
    for (int frame = 0; frame < 102; ++frame)
        shown.push_back(effects.nextOverlay(s).bands.at(0).from);
    EXPECT_NEAR(shown[0].red, 0.99f, 1e-5) << "the step advances before the first frame";
    EXPECT_NEAR(shown[49].red, 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(shown[99].blue, 1);
    EXPECT_FLOAT_EQ(shown[100].red, 1) << "after the last step the first colour again, at once";
    EXPECT_FLOAT_EQ(shown[100].blue, 0);
    EXPECT_NEAR(shown[101].red, 0.99f, 1e-5);
}

TEST(ColourEffects, JumpShowsEachColourFiftyFrames)
{
    ColourEffects effects;
    const TextSettings s = settingsFor(27, {kRed, kGreen, kBlue});
    std::vector<int> runs{0};
    // No colour key is negative, so the first frame joins the run already in the list instead of
    // opening a second.
    float last = -1;
    for (int frame = 0; frame < 49 + 50 * 3 + 1; ++frame) {
        const ColourEffects::Rgba c = effects.nextOverlay(s).bands.at(0).from;
        // The weights 1, 2 and 4 give red, green and blue different keys, so a change of key is a
        // change of colour.
        const float key = c.red * 1 + c.green * 2 + c.blue * 4;
        if (last >= 0 && key != last)
            runs.push_back(0);
        ++runs.back();
        last = key;
    }
    // The first colour's first run starts one frame in; after the third, the first again.
    EXPECT_EQ(runs, (std::vector<int>{49, 50, 50, 50, 1}));
    // The 200 frames end on the first frame of green, the second colour in the list.
    EXPECT_EQ(effects.jumpIndex(), 1);
}

TEST(ColourEffects, MovingGradientSlidesRightAndRestartsOneListLengthBack)
{
    ColourEffects effects;
    const std::vector<std::uint32_t> list{kRed, kGreen, kBlue};
    const TextSettings s = settingsFor(33, list);
    const float start = -(3 * 1.0f) - 1;  // n = 3, band width 1
    ColourEffects::Overlay o = effects.nextOverlay(s);
    EXPECT_NEAR(o.bands.front().x, start + 0.03f, 1e-6);
    // Six colours make five bands of width 1. Offsets run from -4 to -1, and across that whole way
    // the bands still span -1 to 1; moving back by three bands meets the same colours again.
    EXPECT_EQ(o.bands.size(), 5u) << "the list twice";
    EXPECT_FLOAT_EQ(o.angle, 45);
    int frames = 1;
    // The exact comparison relies on the restart setting the offset to the start value itself; the
    // limit of 1000 ends the loop if that does not happen.
    while (effects.rainbowOffset() != start && frames < 1000) {
        o = effects.nextOverlay(s);
        ++frames;
    }
    EXPECT_NEAR(frames, 100, 1) << "3 units at 0.03 a frame";
}

TEST(ColourEffects, EdgeMaskOnlyOnTheScrolls)
{
    ColourEffects effects;
    const ColourEffects::Overlay horizontal = effects.nextOverlay(settingsFor(41, {kRed}, 3));
    ASSERT_EQ(horizontal.bands.size(), 3u);
    EXPECT_EQ(horizontal.blend, ColourEffects::Overlay::Blend::ByAlpha);
    EXPECT_FLOAT_EQ(horizontal.angle, 0);
    EXPECT_FLOAT_EQ(horizontal.bands[0].from.alpha, 0);
    EXPECT_FLOAT_EQ(horizontal.bands[0].to.alpha, 1);
    EXPECT_FLOAT_EQ(horizontal.bands[2].x + horizontal.bands[2].width, 1);
    EXPECT_FLOAT_EQ(horizontal.bands[2].to.alpha, 0);
    EXPECT_FLOAT_EQ(effects.nextOverlay(settingsFor(41, {kRed}, 0, 405)).angle, 90);
    EXPECT_TRUE(effects.nextOverlay(settingsFor(41, {kRed}, 5)).empty()) << "the text keeps its colour";
}

TEST(ColourEffects, EachAnimatorKeepsItsOwnCounters)
{
    ColourEffects first;
    ColourEffects second;
    const TextSettings s = settingsFor(21, {kRed, kBlue});
    for (int i = 0; i < 10; ++i)
        first.nextOverlay(s);
    second.nextOverlay(s);
    EXPECT_EQ(first.fadeStep(), 10);
    EXPECT_EQ(second.fadeStep(), 1);
}

}  // namespace
