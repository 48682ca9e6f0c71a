/*
 * Checks a timer that counts periods of a given length, using a hand-set tick counter in place of
 * real time. A test sets the tick, calls advance as a frame would, then reads the finished flag.
 */
#include "ClockPlayTimer.h"

#include <gtest/gtest.h>

namespace {

// The returned function reads this object through its pointer, so the ticks are declared before
// the timer and outlive it.
struct ManualTicks {
    std::uint32_t now = 0;
    ClockPlayTimer::TickSource source()
    {
        return [this] { return now; };
    }
};

}  // namespace

TEST(ClockPlayTimerTest, FinishesOnTheFrameThatEndsTheLastPeriod)
{
    ManualTicks ticks;
    ClockPlayTimer timer(ticks.source());
    timer.reset(3, 1000);
    // Each period ends on the first frame at least 1000 ms after it began.
    for (std::uint32_t at : {500u, 999u, 1200u, 2100u, 2199u, 2200u, 3199u}) {
        ticks.now = at;
        timer.advance();
        EXPECT_FALSE(timer.finished()) << at;
    }
    // The periods end at 1200, 2200 and 3200: a late frame moves the next start, so 3199 is only
    // 999 ms into the third.
    ticks.now = 3200;
    timer.advance();
    EXPECT_TRUE(timer.finished());
    ticks.now = 9000;
    timer.advance();
    EXPECT_TRUE(timer.finished());
}

TEST(ClockPlayTimerTest, ZeroOrOnePeriodFinishesWithTheFirst)
{
    for (int periods : {0, 1}) {
        ManualTicks ticks;
        ClockPlayTimer timer(ticks.source());
        timer.reset(periods, 200);
        ticks.now = 199;
        timer.advance();
        EXPECT_FALSE(timer.finished()) << periods;
        ticks.now = 200;
        timer.advance();
        EXPECT_TRUE(timer.finished()) << periods;
    }
}

TEST(ClockPlayTimerTest, ResetClearsTheFlagAndATickWrapStillCounts)
{
    ManualTicks ticks;
    ticks.now = 0xFFFFFF00u;
    ClockPlayTimer timer(ticks.source());
    timer.reset(1, 1000);
    ticks.now = 0x100;  // 512 ms later, past the wrap
    timer.advance();
    EXPECT_FALSE(timer.finished());
    ticks.now = 0x3E8;  // 1256 ms after the start
    timer.advance();
    EXPECT_TRUE(timer.finished());
    timer.reset(1, 1000);
    EXPECT_FALSE(timer.finished());
}
