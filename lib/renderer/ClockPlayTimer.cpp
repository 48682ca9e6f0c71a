/*
 * Measures how long a clock plays by counting periods on the drawn frames: reset() stamps a start
 * tick and advance(), called once a frame, compares the current tick with it.
 */
#include "ClockPlayTimer.h"

#include <chrono>
#include <utility>

ClockPlayTimer::ClockPlayTimer(TickSource ticks) : ticks_(std::move(ticks))
{
    reset(1, 1000);
}

std::uint32_t ClockPlayTimer::systemTicks()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void ClockPlayTimer::reset(int periods, int periodMs)
{
    periods_ = periods;
    periodMs_ = periodMs;
    periodStart_ = ticks_();
    elapsed_ = 0;
    finished_ = false;
}

void ClockPlayTimer::advance()
{
    const std::uint32_t now = ticks_();
    // Unsigned difference, so a wrapping tick count still measures the period.
    if (static_cast<std::int64_t>(now - periodStart_) < periodMs_)
        return;
    // With periods of 1000 ms and a frame at 1005, the next period starts at 1005, so lateness
    // adds up.
    if (++elapsed_ < periods_)
        periodStart_ = now;
    else
        finished_ = true;
}
