/*
 * Keeps started steps in an unsorted list and runs them on the caller's thread as advance moves
 * now_ from one due time to the next.
 */
#include "ManualSingleShotTimer.h"

#include <algorithm>

void ManualSingleShotTimer::start(int delayMs, QObject* receiver, std::function<void()> step)
{
    pending_.push_back({now_ + std::max(delayMs, 0), receiver, std::move(step)});
}

void ManualSingleShotTimer::advance(int ms)
{
    const qint64 end = now_ + ms;
    for (;;) {
        // The earliest due step; stable, so equal due times keep their start order.
        auto next = std::min_element(pending_.begin(), pending_.end(),
                                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
        if (next == pending_.end() || next->due > end)
            break;
        // Taken out before it runs, because the step may call start, which can reallocate
        // pending_.
        Pending due = std::move(*next);
        pending_.erase(next);
        // Delays started inside the step count from its due time: due at 30, a new delay of 50
        // falls at 80.
        now_ = due.due;
        if (due.receiver)
            due.step();
    }
    now_ = end;
}

int ManualSingleShotTimer::pending() const
{
    return static_cast<int>(std::count_if(pending_.begin(), pending_.end(),
                                          [](const Pending& p) { return !p.receiver.isNull(); }));
}
