/*
 * Checks where TextMotion places a text at first, how many steps its passes take and where the
 * next pass begins. The expected numbers follow from one set of metrics, so a change to those
 * alters nearly every table entry. The tests drive the motion by calling step themselves, without
 * a clock or a window.
 */
#include "text/TextMotion.h"

#include <gtest/gtest.h>

namespace {

// A window of 200 x 60 and a text of 50 pixels (48 without the last spacing), 20 high.
TextMotion::Metrics metrics(QPoint turn = QPoint())
{
    TextMotion::Metrics m;
    m.surface = QSize(200, 60);
    m.copyWidth = 50;
    // Differs from copyWidth so that centring shows which of the two it uses: (200 - 48) / 2 is
    // the 76 expected below, where 50 would give 75.
    m.textWidth = 48;
    m.lineHeight = 20;
    m.turn = turn;
    return m;
}

TEST(TextMotion, StartPositions)
{
    struct Case {
        int motion;
        bool seamless;
        int top;
        QPoint turn;
        QPoint expected;
    } cases[] = {
        {402, false, -1, {}, {200, 20}},
        {402, true, -1, {}, {0, 20}},
        {402, false, 0, {}, {200, 0}},
        {403, false, -1, {}, {76, 20}},
        {403, false, 7, {5, 9}, {81, 16}},
        {404, false, 3, {}, {-50, 3}},
        {405, false, 3, {}, {76, 60}},
        {405, true, -1, {}, {76, 60}},
        {406, false, 3, {}, {76, -20}},
        {406, false, 3, {0, 9}, {76, -11}},
        {402, false, -1, {12, 0}, {212, 20}},
        {399, false, -1, {}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextMotion(c.motion, c.seamless, 2, 1, metrics(c.turn), c.top).position(), c.expected)
            << c.motion << (c.seamless ? " seamless" : "") << " top " << c.top;
}

// Moves until finished; the number of steps taken (at most `limit`).
int stepsToFinish(TextMotion& motion, int limit = 10000)
{
    // The limit keeps a motion that never finishes from hanging the test; a result equal to it can
    // mean just that.
    int steps = 0;
    while (!motion.finished() && steps < limit) {
        motion.step();
        ++steps;
    }
    return steps;
}

TEST(TextMotion, PassesEndThePlay)
{
    struct Case {
        int motion;
        bool seamless;
        int passes;
        int speed;
        int steps;
    } cases[] = {
        // From x 200 to x + 50 <= 0: 125 steps of 2, three times.
        {402, false, 3, 2, 375},
        {402, false, 1, 2, 125},
        {402, false, 0, 2, 125},
        // Seamless: one copy width per pass.
        {402, true, 2, 5, 20},
        // From x -50 to x >= 200.
        {404, false, 1, 10, 25},
        {404, true, 1, 10, 5},
        // From y 60 to 20 + y < 0.
        {405, false, 2, 3, 54},
        // From y -20 to y > 60.
        {406, false, 1, 4, 21},
    };
    for (const Case& c : cases) {
        TextMotion motion(c.motion, c.seamless, c.speed, c.passes, metrics(), -1);
        EXPECT_EQ(stepsToFinish(motion), c.steps) << c.motion << " passes " << c.passes;
        // A pass count of 0 still plays once, hence the maximum with 1.
        EXPECT_EQ(motion.passCount(), std::max(c.passes, 1));
    }
}

TEST(TextMotion, NextPassStartsWhereTheFirstDid)
{
    // Two passes are asked for, so the motion is still under way when the first one ends and its
    // return to the start can be seen.
    TextMotion motion(402, false, 2, 2, metrics(), -1);
    for (int i = 0; i < 125; ++i) {
        motion.step();
    }
    EXPECT_EQ(motion.passCount(), 1);
    EXPECT_EQ(motion.position(), QPoint(200, 20));

    // Five steps of 10 cover one copy width, so x goes from -50 to 0 and is back at -50.
    TextMotion seamless(404, true, 10, 2, metrics(), -1);
    for (int i = 0; i < 5; ++i) {
        seamless.step();
    }
    EXPECT_EQ(seamless.passCount(), 1);
    EXPECT_EQ(seamless.position().x(), -50);
}

TEST(TextMotion, StandingTextAndUnknownMotionsNeitherMoveNorEnd)
{
    for (int m : {403, 401, 407}) {
        TextMotion motion(m, false, 9, 1, metrics(), -1);
        const QPoint start = motion.position();
        // Reaching the limit of 500 is the proof that the motion did not finish, although one pass
        // was asked for.
        EXPECT_EQ(stepsToFinish(motion, 500), 500) << m;
        EXPECT_EQ(motion.position(), start);
        EXPECT_EQ(motion.passCount(), 0);
    }
}

} // namespace
