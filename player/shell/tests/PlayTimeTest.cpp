/*
 * Checks the play time's text arithmetic and a repeating timer driven by a clock that is moved by
 * hand. Nothing here waits for real time: a test advances the clock, calls checkDue and counts the
 * timeouts that came of it.
 */
#include "ClockTimer.h"
#include "ManualClock.h"
#include "PlayTimeCounter.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayTimeCounter, CountsSecondsIntoMinutesAndUnboundedHours)
{
    const struct {
        const char* from;
        const char* next;
    } cases[] = {
        {"00:00:00", "00:00:01"},
        {"00:00:59", "00:01:00"},
        {"00:59:59", "01:00:00"},
        {"99:59:59", "100:00:00"},
        {"09:09:09", "09:09:10"},
    };
    for (const auto& c : cases) {
        PlayTimeCounter counter;
        counter.freeze(QString::fromLatin1(c.from));
        EXPECT_EQ(counter.text(), QString::fromLatin1(c.from));
        EXPECT_EQ(counter.tick(), QString::fromLatin1(c.next));
    }
}

TEST(PlayTimeCounter, TheStoppedBarsTextZeroesAndResetStartsAgain)
{
    PlayTimeCounter counter;
    counter.freeze(QStringLiteral("12:34:56"));
    // Freezing zero over 12:34:56 discards the old count, so the next tick gives one second.
    counter.freeze(QStringLiteral("00:00:00"));
    EXPECT_EQ(counter.tick(), QStringLiteral("00:00:01"));
    // Text that cannot be read as a time counts as zero instead of keeping the earlier value.
    counter.freeze(QStringLiteral("no time"));
    EXPECT_EQ(counter.text(), QStringLiteral("00:00:00"));
    counter.freeze(QStringLiteral("01:02:03"));
    counter.reset();
    EXPECT_EQ(counter.text(), QStringLiteral("00:00:00"));
}

TEST(ClockTimer, FiresOnceTheClockHasReachedTheIntervalAndKeepsRepeating)
{
    ManualClock clock;
    ClockTimer timer(clock);
    int fired = 0;
    QObject::connect(&timer, &ClockTimer::timeout, [&] { ++fired; });
    timer.checkDue();
    EXPECT_EQ(fired, 0) << "not started";

    timer.start(1000);
    clock.advance(999);
    timer.checkDue();
    EXPECT_EQ(fired, 0);
    clock.advance(1);
    timer.checkDue();
    timer.checkDue();
    EXPECT_EQ(fired, 1) << "once per interval";
    clock.advance(1000);
    timer.checkDue();
    EXPECT_EQ(fired, 2);

    timer.stop();
    EXPECT_FALSE(timer.isActive());
    clock.advance(5000);
    timer.checkDue();
    EXPECT_EQ(fired, 2);

    // A restart counts from now.
    timer.start(1000);
    clock.advance(500);
    timer.start(1000);
    clock.advance(500);
    // The clock stands 1000 after the first start but only 500 after the second; a restart that
    // kept the old deadline would fire here.
    timer.checkDue();
    EXPECT_EQ(fired, 2);
}

} // namespace
