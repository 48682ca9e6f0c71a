/*
 * Checks how a text record becomes settings, and how the animator turns those settings into glyphs
 * with sizes, spacing and colours. The first tests call apply on a settings object directly; the
 * later ones go through setParam on a bench with square glyphs. Pixels become units of an area 2
 * wide and 2 high, so the same pixel size gives different values across and down when the area is
 * not square.
 */
#include "TextTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(TextSettings, SpeedBecomesAStepThatCrossesTheAreaInWholeFrames)
{
    struct Case {
        int speed;
        float step;
    };
    // A step is 2 divided by a whole number of frames, so a line crosses the area in exactly 833
    // or 83 of them. Speed 0 gives no movement instead of a division by zero, and a huge speed is
    // held to the full width in one frame.
    for (const Case& c : {Case{1, 2.0f / 833}, Case{10, 2.0f / 83}, Case{0, 0.0f}, Case{100000, 2.0f}}) {
        EXPECT_FLOAT_EQ(TextSettings::stepForSpeed(c.speed), c.step) << c.speed;
    }
}

TEST(TextSettings, RecordFieldsAreConvertedAndIgnoredWhereTheyMayBe)
{
    TextEffectParam p;
    // Negative speed, spin and spacing are ignored, so the values checked for them below are the
    // ones reset left.
    p.speed = -1;
    p.spinX = -3;
    p.spinY = 7;
    p.letterSpacing = -1;
    p.fontSize = 0;
    p.width = 800;
    p.height = 400;
    p.topOffset = 200;
    p.effect = 5;
    p.continuous = true;
    p.angleZ = 90;
    p.colours = {0x0000FF, 0xFF0000};
    TextSettings s;
    s.reset();
    s.apply(p);
    EXPECT_FLOAT_EQ(s.step, 0.01f) << "a negative speed keeps the default";
    EXPECT_FLOAT_EQ(s.rawSpeed, 1);
    EXPECT_FLOAT_EQ(s.spinX, 0);
    EXPECT_FLOAT_EQ(s.spinY, 7);
    EXPECT_FLOAT_EQ(s.spacing, 0);
    EXPECT_FLOAT_EQ(s.sizeFactor, 0) << "no size leaves a new object's glyphs scaled to nothing";
    // The offset is measured down from the top edge at 1: 1 - 2 * 200 / 400 = 0.
    EXPECT_FLOAT_EQ(s.lineTop, 0) << "an offset of half the height is the middle";
    EXPECT_FALSE(s.continuous) << "only the horizontal scrolls keep it";
    EXPECT_FLOAT_EQ(s.unitX, 1000.0f / 800);
    EXPECT_FLOAT_EQ(s.unitZ, 1000.0f / 800);
    EXPECT_FLOAT_EQ(s.unitY, 1000.0f / 400);
    EXPECT_FLOAT_EQ(s.baseAngleZ, 90);
    ASSERT_EQ(s.colours.size(), 2u);
    // Red is the low byte of a colour, so 0x0000FF is pure red and 0xFF0000 pure blue.
    EXPECT_FLOAT_EQ(s.colours[0].red, 1);
    EXPECT_FLOAT_EQ(s.colours[0].blue, 0);
    EXPECT_FLOAT_EQ(s.colours[1].blue, 1);
}

TEST(TextSettings, PerEffectSettings)
{
    TextEffectParam p;
    p.fontSize = 50;
    p.letterSpacing = 2;
    p.topOffset = 0;
    TextSettings s;
    p.effect = 3;
    p.spinY = 0;
    s.apply(p);
    // The record asks for no spin, and the effect puts 5 in its place.
    EXPECT_FLOAT_EQ(s.spinY, 5) << "the rolling scroll always spins";
    EXPECT_TRUE(s.continuous);
    EXPECT_FLOAT_EQ(s.lineTop, 1);
    EXPECT_FLOAT_EQ(s.spacing, 0.1f);
    EXPECT_FLOAT_EQ(s.sizeFactor, 0.1f);

    p.effect = 28;
    // Values that apply ignores stay as they were, so the settings are reset before they are used
    // for another effect.
    s.reset();
    s.apply(p);
    // Size 50 gives a factor of 0.1, as above, and 1.5 times that is 0.15.
    EXPECT_FLOAT_EQ(s.sizeFactor, 0.15f) << "the carousel draws half as large again";
}

TEST(TextSettings, AnAreaWithoutSizeKeepsTheUnitsAndPutsTheLineAtTheTop)
{
    // Both the offset and the units are divided by the area's size, so a size of zero needs its
    // own result: the top edge and units of 1.
    TextEffectParam p;
    p.width = 0;
    p.height = 0;
    p.topOffset = 30;
    TextSettings s;
    s.apply(p);
    EXPECT_FLOAT_EQ(s.lineTop, 1);
    EXPECT_FLOAT_EQ(s.unitX, 1);
    EXPECT_FLOAT_EQ(s.unitY, 1);
}

TEST(TextAnimatorSettings, ASecondRecordReplacesTextAndColours)
{
    AnimatorBench bench;
    TextEffectParam first = squareRecord(QStringLiteral("abc"), 1);
    first.colours = {0x0000FF, 0x00FF00, 0xFF0000};
    bench.animator.setParam(first);
    TextEffectParam second = squareRecord(QStringLiteral("xy"), 1);
    second.colours = {0x00FF00};
    bench.animator.setParam(second);
    EXPECT_EQ(bench.animator.settings().text, QStringLiteral("xy"));
    // Two glyphs, not five: the new text replaces the old one and is not added to it.
    EXPECT_EQ(bench.animator.glyphs().size(), 2u);
    ASSERT_EQ(bench.animator.settings().colours.size(), 1u);
    EXPECT_FLOAT_EQ(bench.animator.settings().colours[0].green, 1);
}

TEST(TextAnimatorSettings, AGlyphSpansItsFontSizeInPixels)
{
    AnimatorBench bench;
    TextEffectParam p = squareRecord(QStringLiteral("ab"), 1);
    p.width = 1920;
    p.height = 128;
    p.fontSize = 64;
    p.letterSpacing = 2;
    bench.animator.setParam(p);
    // The view has the record's size, so the pixel sums below hold for both.
    bench.animator.setView(1920, 128);
    const CTextAnimator::LineMeasure line = bench.animator.measure();
    const TextGlyph& first = bench.animator.glyphs()[0];
    // One GL unit is width / 2 pixels across and height / 2 pixels down.
    EXPECT_NEAR(first.cellWidth * 1920 / 2, 64, 1e-3);
    EXPECT_NEAR(first.height * 128 / 2, 64, 1e-3);
    EXPECT_NEAR(first.advance * 1920 / 2, 64 * 1.1, 1e-3) << "a tenth of an em of spacing";
    // The first glyph advances 70.4 pixels and the last adds only its 64, so the line is 134.4
    // pixels wide.
    EXPECT_NEAR(line.width, first.advance + first.cellWidth, 1e-6) << "no spacing after the last glyph";
    EXPECT_FLOAT_EQ(first.pivotX, 0.5f);
}

TEST(TextAnimatorSettings, GlyphsTakeTheColoursOfTheColourEffect)
{
    struct Case {
        int colourEffect;
        std::vector<std::uint32_t> colours;
        int length;
        std::vector<float> reds;  // of each glyph
    };
    // Effect 37 deals the colours out in turn and starts again after the last: with three colours,
    // glyph 3 gets the first. Effect 40 blends from the first to the last glyph, so the middle one
    // of three gets 0.5. A single glyph has no span to blend over and takes the first colour.
    // Without colours the glyphs are white.
    const std::vector<Case> cases{
        {37, {0x0000FF, 0x000000, 0x000080}, 5, {1, 0, 128.0f / 255, 1, 0}},
        {0, {0x0000FF}, 3, {1, 1, 1}},
        {40, {0x0000FF, 0x000000}, 3, {1, 0.5f, 0}},
        {40, {0x0000FF, 0x000000}, 1, {1}},
        {3, {0x000000, 0x000000}, 2, {1, 1}},   // the overlay colours white glyphs
        {0, {}, 2, {1, 1}},
    };
    for (const Case& c : cases) {
        AnimatorBench bench;
        TextEffectParam p = squareRecord(QString(c.length, QLatin1Char('a')), 1);
        p.colourEffect = c.colourEffect;
        p.colours = c.colours;
        bench.animator.setParam(p);
        // The loop below indexes both lists, so a difference in length has to stop the test here.
        ASSERT_EQ(bench.animator.glyphs().size(), c.reds.size());
        for (size_t k = 0; k < c.reds.size(); ++k)
            EXPECT_FLOAT_EQ(bench.animator.glyphs()[k].red, c.reds[k]) << c.colourEffect << " glyph " << k;
    }
}

TEST(TextAnimatorSettings, EveryUtf16UnitIsAGlyphAndUnknownVariantsBuildNone)
{
    AnimatorBench bench;
    bench.animator.setParam(squareRecord(QStringLiteral("中\n😀"), 3));
    // The line break counts as a glyph, and the emoji lies outside the 16-bit range and takes two
    // units: 1 + 1 + 2 = 4.
    EXPECT_EQ(bench.animator.glyphs().size(), 4u);
    bench.animator.setParam(squareRecord(QStringLiteral("abc"), 0, 410));
    EXPECT_TRUE(bench.animator.glyphs().empty());
    EXPECT_EQ(bench.framesToFinish(50), -1) << "nothing to show never finishes";
}

}  // namespace
