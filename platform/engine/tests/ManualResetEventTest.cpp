#include "ManualClock.h"
#include "ManualResetEvent.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace {
using namespace std::chrono_literals;

TEST(ManualResetEventTest, StaysSignalledUntilReset)
{
    ManualClock clock;
    ManualResetEvent event;
    EXPECT_FALSE(event.wait(0, clock));
    event.set();
    EXPECT_TRUE(event.wait(0, clock));
    event.wait();
    EXPECT_TRUE(event.wait(0, clock));
    event.reset();
    EXPECT_FALSE(event.wait(0, clock));
}

// The limit runs out on the clock the waiter was given, however long real time takes.
TEST(ManualResetEventTest, LimitRunsOutOnTheGivenClock)
{
    ManualClock clock;
    ManualResetEvent event;
    const int64_t startTick = clock.tickMs();
    auto waited = std::async(std::launch::async, [&] {
        const bool signalled = event.wait(6000, clock);
        return std::make_pair(signalled, clock.tickMs() - startTick);
    });
    EXPECT_EQ(waited.wait_for(50ms), std::future_status::timeout);
    // A step only once the waiter has looked at the clock since the last one, so that
    // it sees the limit pass within a step however late its thread gets its turn.
    const auto hang = std::chrono::steady_clock::now() + std::chrono::milliseconds(hangDeadlineMs());
    int64_t seen = clock.looks();
    while (waited.wait_for(1ms) != std::future_status::ready && std::chrono::steady_clock::now() < hang) {
        if (clock.looks() == seen)
            continue;
        clock.advance(100);
        seen = clock.looks();
    }
    const auto [signalled, elapsed] = waited.get();
    EXPECT_FALSE(signalled);
    EXPECT_GE(elapsed, 6000);
    EXPECT_LT(elapsed, 8000);
}

TEST(ManualResetEventTest, SetWakesALimitedWaiter)
{
    ManualClock clock;
    ManualResetEvent event;
    auto waited = std::async(std::launch::async, [&] { return event.wait(6000, clock); });
    event.set();
    ASSERT_EQ(waited.wait_for(std::chrono::milliseconds(hangDeadlineMs())), std::future_status::ready);
    EXPECT_TRUE(waited.get());
}
} // namespace
