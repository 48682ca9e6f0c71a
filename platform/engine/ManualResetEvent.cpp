/*
 * Lets threads block on a flag guarded by mutex_, with changed_ waking every waiter on set.
 */
#include "ManualResetEvent.h"

#include "IClock.h"

#include <algorithm>
#include <chrono>

namespace {
// How often a waiter looks at a clock that does not tell it when it moves.
constexpr int64_t kClockLookMs = 5;
} // namespace

void ManualResetEvent::set()
{
    std::lock_guard<std::mutex> guard(mutex_);
    signalled_ = true;
    changed_.notify_all();
}

void ManualResetEvent::reset()
{
    std::lock_guard<std::mutex> guard(mutex_);
    signalled_ = false;
}

void ManualResetEvent::wait()
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return signalled_; });
}

bool ManualResetEvent::wait(int timeoutMs, const IClock& clock)
{
    const int64_t deadline = clock.tickMs() + timeoutMs;
    std::unique_lock<std::mutex> lock(mutex_);
    // The flag is tested before the clock, so a timeout of 0 still returns true when already
    // signalled.
    while (!signalled_) {
        const int64_t left = deadline - clock.tickMs();
        if (left <= 0)
            return false;
        // A moving clock notifies nobody, so each sleep is capped: with 12 ms left it lasts at
        // most 5.
        changed_.wait_for(lock, std::chrono::milliseconds(std::min(left, kClockLookMs)));
    }
    return true;
}
