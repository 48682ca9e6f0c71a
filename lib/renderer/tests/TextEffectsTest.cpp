/*
 * Runs the text animator frame by frame on square glyphs and checks where each effect puts them
 * and on which frame it finishes. A test hands a record to the bench's animator with setParam,
 * then calls animate itself or through framesToFinish. The clock is the bench's `now`, which moves
 * only when a test moves it, so pauses can be counted to the frame. Distances are in units of an
 * area that runs from -1 to 1, and speed 10 covers 2 / 83 of a unit a frame.
 */
#include "TextTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(TextEffects, DistanceCyclesEndWhenTheLineHasTravelledItsWay)
{
    struct Case {
        const char* name;
        int effect;
        int variant;
        bool continuous;
        int repeats;
        int frames;  // worked out from the way and the step of 0.0241 a frame
    };
    // The count is the way divided by the step, rounded up. Two glyphs going right travel from
    // -1.6 to 1: 2.6 / 0.0241 = 107.9, so 108 frames. Going up takes 2 + 0.3 + 0.15 = 2.45, so
    // 102, and going down 2.3, so 96. The continuous scroll has taken two steps by the end of its
    // first frame, so frame 12 is its 13th step: 0.313 is past 0.3, where 12 steps make only
    // 0.289.
    const std::vector<Case> cases{
        // Glyphs 0.3 wide: one glyph's copy leaves the left edge after it has gone 0.3.
        {"left, continuous, one glyph", 3, 402, true, 1, 12},
        // Starts at -1 - 0.6 and must pass 1.
        {"right, not continuous", 4, 402, false, 1, 108},
        {"right, variant 404", 0, 404, false, 1, 108},
        // Starts at 1 and the last glyph's right edge must pass -1.
        {"left, not continuous", 0, 402, false, 1, 108},
        // Starts at -1 - 0.3 and the middle of the tallest glyph must pass 1.
        {"up", 0, 405, false, 1, 102},
        {"rising tumble", 2, 402, false, 1, 102},
        // Starts at 1 and the top must pass -1.
        {"down", 0, 406, false, 1, 96},
        {"up twice", 0, 405, false, 2, 204},
    };
    for (const Case& c : cases) {
        AnimatorBench bench;
        TextEffectParam p = squareRecord(c.continuous ? QStringLiteral("a") : QStringLiteral("ab"), c.effect, c.variant);
        p.fontSize = 150;
        p.continuous = c.continuous;
        p.repeatCount = c.repeats;
        bench.animator.setParam(p);
        // The limit lies well above the longest case, 204 frames; an effect that never ends gives
        // -1 and fails the comparison.
        EXPECT_EQ(bench.framesToFinish(500), c.frames) << c.name;
    }
}

TEST(TextEffects, ContinuousScrollFillsTheAreaAndJumpsBackOneCopyWithoutASeam)
{
    AnimatorBench bench;
    TextEffectParam p = squareRecord(QStringLiteral("a"), 3);
    p.fontSize = 150;  // 0.3 wide
    p.repeatCount = 2;
    bench.animator.setParam(p);
    bench.animator.animate();
    // The reference stays bound to the animator's own glyphs, so later reads through it see the
    // positions of the latest frame.
    const std::vector<TextGlyph>& glyphs = bench.animator.glyphs();
    // 2 plus the whole part of 2 / 0.3 copies, so the line is longer than the area by a copy.
    ASSERT_EQ(glyphs.size(), 8u);
    EXPECT_EQ(bench.animator.settings().copies, 8);
    EXPECT_NEAR(glyphs[0].x, -1 + 2 * -kStep, 1e-5) << "the line starts at the left edge";
    EXPECT_NEAR(glyphs[7].x - glyphs[0].x, 7 * 0.3f, 1e-5);
    // Frames 2 to 11 bring the scroll to the last frame before its jump; the next call is the
    // 12th, on which the first copy has passed the left edge.
    for (int frame = 2; frame < 12; ++frame)
        bench.animator.animate();
    const float before = glyphs[0].x;
    bench.animator.animate();
    EXPECT_EQ(bench.animator.state().cycleCount, 1);
    EXPECT_FALSE(bench.animator.finished());
    // The jump adds exactly one copy's width to the normal step, so the second copy's picture
    // lands where the first would have been. Resetting to the start position instead would lose
    // the 0.013 already travelled past the edge and show as a jerk.
    EXPECT_NEAR(glyphs[0].x, before - kStep + 0.3f, 1e-5) << "moved right by one copy";
    // The rolling scroll turns whole turns while a copy passes: c = 12 frames a copy.
    EXPECT_NEAR(glyphs[0].spinY, -360.0f / 12, 1e-4);
}

TEST(TextEffects, RepeatCountOfOneOrLessEndsWithTheFirstCycle)
{
    // Zero and negative counts must behave like 1: the rising line still makes its full way of 102
    // frames and then ends.
    for (int repeats : {1, 0, -3}) {
        AnimatorBench bench;
        TextEffectParam p = squareRecord(QStringLiteral("ab"), 0, 405);
        p.fontSize = 150;
        p.repeatCount = repeats;
        bench.animator.setParam(p);
        EXPECT_EQ(bench.framesToFinish(500), 102) << repeats;
    }
}

TEST(TextEffects, StillTextShowsForItsPauseWhateverTheRepeats)
{
    AnimatorBench bench;
    TextEffectParam p = squareRecord(QStringLiteral("ab"), 1);
    p.pauseMs = 3000;
    p.repeatCount = 5;
    bench.animator.setParam(p);
    // 1000 ms a frame: at 3000 ms it is still shown, strictly after it has finished.
    EXPECT_EQ(bench.framesToFinish(10, 1000), 5);
    const TextGlyph& first = bench.animator.glyphs()[0];
    EXPECT_NEAR(first.x, -0.2f, 1e-6) << "centred";
    EXPECT_NEAR(first.y, 0.2f - 0.2f, 1e-6) << "top of the line at the offset";
}

TEST(TextEffects, TypewriterShowsOneGlyphPerElevenMinusSpeedFramesThenHolds)
{
    AnimatorBench bench;
    TextEffectParam p = squareRecord(QStringLiteral("abc"), 33);
    // At speed 1 the wait is 11 - 1 = 10 frames: the first glyph appears on frame 1, the second on
    // frame 11.
    p.speed = 1;
    bench.animator.setParam(p);
    const std::vector<TextGlyph>& glyphs = bench.animator.glyphs();
    bench.animator.animate();
    EXPECT_FLOAT_EQ(glyphs[0].y, glyphs[0].targetY);
    EXPECT_FLOAT_EQ(glyphs[1].y, 111) << "waiting above the area";
    for (int frame = 2; frame <= 10; ++frame)
        bench.animator.animate();
    EXPECT_FLOAT_EQ(glyphs[1].y, 111);
    bench.animator.animate();
    EXPECT_FLOAT_EQ(glyphs[1].y, glyphs[1].targetY) << "ten frames after the first";

    struct Case {
        int repeats;
        int pauseMs;
        int frames;
    };
    // Speed 10: a glyph a frame, the hold's end counted on the frame after the last glyph.
    for (const Case& c : {Case{1, 0, 4}, Case{2, 0, 8}, Case{1, 500, 19}}) {
        AnimatorBench fast;
        TextEffectParam q = squareRecord(QStringLiteral("abc"), 33);
        q.repeatCount = c.repeats;
        q.pauseMs = c.pauseMs;
        fast.animator.setParam(q);
        EXPECT_EQ(fast.framesToFinish(100, 33), c.frames) << c.repeats << " " << c.pauseMs;
    }
}

TEST(TextEffects, RingTurnsOnceAPerCycleAndCountsOnTheFollowingFrame)
{
    AnimatorBench bench;
    TextEffectParam p = squareRecord(QStringLiteral("abcd"), 26);
    p.repeatCount = 2;
    bench.animator.setParam(p);
    bench.animator.animate();
    // Four glyphs 0.2 tall: radius 0.2 / sin(90°); centre 0.2 - (0.2 + 0.1).
    EXPECT_NEAR(bench.animator.state().ringRadius, 0.2f, 1e-6);
    const TextGlyph& first = bench.animator.glyphs()[0];
    EXPECT_NEAR(first.x, 0.2f - 0.1f, 1e-6);
    EXPECT_NEAR(first.y, -0.1f, 1e-6);
    // The rim moves one step a frame, so the angle is the step's share of the circumference:
    // 0.0241 of 1.257 is about 6.9 degrees. A full turn then needs 360 / 6.9 = 52.2, rounded up to
    // 53 frames.
    const double perFrame = kStep * 360 / (0.2 * 2 * M_PI);
    const int turn = static_cast<int>(std::ceil(360 / perFrame));
    // One frame was already drawn above, hence the + 1 on the left. Two turns of 53 frames and the
    // frame that counts the last make 107.
    EXPECT_EQ(bench.framesToFinish(1000) + 1, 2 * turn + 1);
}

TEST(TextEffects, CarouselPlacesGlyphsRoundAnUprightCircle)
{
    AnimatorBench bench;
    bench.animator.setParam(squareRecord(QStringLiteral("abcd"), 28));
    bench.animator.animate();
    const std::vector<TextGlyph>& glyphs = bench.animator.glyphs();
    // Size × 1.5: glyphs 0.3 tall; radius 1.2 × 0.3.
    EXPECT_NEAR(bench.animator.state().ringRadius, 0.36f, 1e-6);
    // The glyph is 0.3 wide, so a left edge at -0.15 centres it. Four glyphs stand a quarter turn
    // apart, which puts glyph 2 opposite glyph 0 and turns glyph 1 by 90 degrees.
    EXPECT_NEAR(glyphs[0].x, -0.15f, 1e-5) << "glyph 0 in front";
    EXPECT_NEAR(glyphs[0].z, 1.8f, 1e-5);
    EXPECT_NEAR(glyphs[2].z, -1.8f, 1e-5) << "glyph 2 behind";
    EXPECT_NEAR(glyphs[1].angleY, -90, 1e-4);
}

TEST(TextEffects, SequentialEntriesArriveOneByOneAndHold)
{
    for (int effect : {5, 18, 19, 20, 21, 22}) {
        AnimatorBench bench;
        TextEffectParam p = squareRecord(QStringLiteral("ab"), effect);
        p.repeatCount = 2;
        p.pauseMs = 100;
        bench.animator.setParam(p);
        const std::vector<TextGlyph>& glyphs = bench.animator.glyphs();
        int frame = 0;
        // The clock stands still in this loop, so the hold cannot run out before it is looked at.
        // The limit of 2000 frames ends the loop for an effect that never gets there, and the
        // assertion after it reports that.
        while (!bench.animator.state().holding && frame < 2000) {
            bench.animator.animate();
            ++frame;
            if (!bench.animator.state().holding && bench.animator.state().current == 0) {
                EXPECT_TRUE(glyphs[1].atStart()) << effect << ": the second waits for the first";
            }
        }
        ASSERT_TRUE(bench.animator.state().holding) << effect;
        for (const TextGlyph& g : glyphs) {
            EXPECT_FLOAT_EQ(g.x, g.targetX) << effect;
            EXPECT_FLOAT_EQ(g.angleY, 0) << effect;
        }
        // Exactly the pause is enough to end this hold, unlike still text, which has to go past
        // it.
        bench.now += 100;
        bench.animator.animate();
        EXPECT_EQ(bench.animator.state().cycleCount, 1) << effect;
        EXPECT_TRUE(glyphs[0].atStart()) << effect << ": the next cycle starts over";
        // The first cycle is over, so what is left is the second; any positive frame count means
        // that it ended too.
        EXPECT_GT(bench.framesToFinish(2000, 50), 0) << effect;
    }
}

TEST(TextEffects, SwellingWaveOfTwoGlyphsIsFlat)
{
    AnimatorBench bench;
    TextEffectParam p = squareRecord(QStringLiteral("ab"), 24);
    p.pauseMs = 100000;
    bench.animator.setParam(p);
    bench.animator.animate();
    for (const TextGlyph& g : bench.animator.glyphs()) {
        EXPECT_NEAR(g.scaleX, 1, 1e-6);
        EXPECT_NEAR(g.scaleY, 1, 1e-6);
    }
    AnimatorBench three;
    TextEffectParam q = squareRecord(QStringLiteral("abc"), 23);
    q.pauseMs = 100000;
    // Speed 4 makes the swell stay 6 - 4 = 2 frames on a glyph. Both of the first two frames
    // therefore show it on the middle glyph, at twice the height and with the width unchanged.
    q.speed = 4;
    three.animator.setParam(q);
    three.animator.animate();
    three.animator.animate();
    EXPECT_NEAR(three.animator.glyphs()[0].scaleY, 1, 1e-6);
    EXPECT_NEAR(three.animator.glyphs()[1].scaleY, 2, 1e-6);
    three.animator.animate();  // the wait of 6 - 4 frames is over: the swell moves left
    EXPECT_NEAR(three.animator.glyphs()[0].scaleY, 2, 1e-6);
    EXPECT_NEAR(three.animator.glyphs()[2].scaleY, 1, 1e-6);
    EXPECT_NEAR(three.animator.glyphs()[0].scaleX, 1, 1e-6);
}

TEST(TextEffects, TimedEffectsEndAfterTheirPausePerCycle)
{
    for (int effect : {23, 32, 37, 38, 39}) {
        AnimatorBench bench;
        TextEffectParam p = squareRecord(QStringLiteral("ab"), effect);
        p.pauseMs = 100;
        p.repeatCount = 2;
        bench.animator.setParam(p);
        // 33 ms a frame: the first cycle's time is up on frame 5, the second's 4 frames on.
        EXPECT_EQ(bench.framesToFinish(100, 33), 9) << effect;
    }
}

TEST(TextEffects, SpinTurnsAboutItsAxisBySpeedPerFrame)
{
    AnimatorBench bench;
    TextEffectParam p = squareRecord(QStringLiteral("ab"), 38);
    p.speed = 4;
    p.pauseMs = 100000;
    bench.animator.setParam(p);
    for (int i = 0; i < 3; ++i)
        bench.animator.animate();
    // The speed is used as degrees a frame: three frames at speed 4 give -12, about the upright
    // axis alone.
    EXPECT_FLOAT_EQ(bench.animator.glyphs()[0].angleY, -12);
    EXPECT_FLOAT_EQ(bench.animator.glyphs()[0].angleX, 0);
}

}  // namespace
