#pragma once

#include "IClock.h"

#include <atomic>

// A clock that moves only when told to. Both the tick and the calendar time move
// together, so a test that advances ten seconds sees ten seconds of both.
class ManualClock final : public IClock {
public:
    explicit ManualClock(int64_t calendarStart = 1'700'000'000, int64_t tickStart = 1'000);

    int64_t tickMs() const override
    {
        looks_.fetch_add(1, std::memory_order_relaxed);
        return tick_.load();
    }
    // How often the tick was read: a test that moves the clock while another thread
    // waits on it moves it again only once that thread has looked, so the wait ends
    // where its limit falls, however late the thread gets its turn.
    int64_t looks() const { return looks_.load(std::memory_order_relaxed); }
    int64_t calendarSeconds() const override { return calendarStart_.load() + (tick_.load() - tickStart_) / 1000; }

    void advance(int64_t ms) { tick_ += ms; }
    void setTick(int64_t ms) { tick_ = ms; }
    // Moves calendar time to the given second without moving the tick.
    void setCalendarSeconds(int64_t seconds) { calendarStart_ = seconds - (tick_.load() - tickStart_) / 1000; }

private:
    std::atomic<int64_t> tick_;
    const int64_t tickStart_;
    std::atomic<int64_t> calendarStart_;
    mutable std::atomic<int64_t> looks_{0};
};
