#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

// How long a clock plays: a number of periods of a length in milliseconds, counted
// on the frames. A period ends on the first frame at least one period length after
// it began, and the next one begins at that frame; once the last period has ended
// the timer reports finished (the clock keeps drawing). Periods 0 or 1 finish when
// the first period ends.
class ClockPlayTimer {
public:
    // Milliseconds of a monotonic clock; wraps like a 32-bit tick count.
    using TickSource = std::function<std::uint32_t()>;

    explicit ClockPlayTimer(TickSource ticks = systemTicks);

    // Starts again from now, with the finished flag cleared.
    void reset(int periods, int periodMs);
    // One frame: ends the current period when its time is up.
    void advance();
    bool finished() const { return finished_; }

    static std::uint32_t systemTicks();

private:
    TickSource ticks_;
    int periods_ = 1;
    int periodMs_ = 1000;
    std::uint32_t periodStart_ = 0;
    int elapsed_ = 0;
    // Read by the host while a preview's render thread draws.
    std::atomic<bool> finished_{false};
};
