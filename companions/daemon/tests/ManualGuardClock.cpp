/*
 * Runs timers on a time that moves only when told to. Each timer shares its state with the clock,
 * which holds it weakly, so a destroyed timer drops out of the schedule by itself. Advancing looks
 * for the earliest due timer afresh after each callback, so timers that a callback starts or stops
 * count at once.
 */
#include "ManualGuardClock.h"

class ManualGuardTimer final : public GuardTimer {
public:
    ManualGuardTimer(ManualGuardClock& clock, std::shared_ptr<ManualGuardClock::TimerState> state)
        : clock_(clock), state_(std::move(state))
    {
    }

    void start(int intervalMs) override
    {
        state_->active = true;
        state_->interval = intervalMs;
        state_->due = clock_.elapsed_ + intervalMs;
        state_->startOrder = clock_.starts_++;
    }
    void stop() override { state_->active = false; }
    bool isActive() const override { return state_->active; }

private:
    ManualGuardClock& clock_;
    std::shared_ptr<ManualGuardClock::TimerState> state_;
};

std::unique_ptr<GuardTimer> ManualGuardClock::createTimer(Shots shots, Qt::TimerType, std::function<void()> onTimeout)
{
    auto state = std::make_shared<TimerState>();
    state->singleShot = shots == Shots::Single;
    state->onTimeout = std::move(onTimeout);
    timers_.push_back(state);
    return std::make_unique<ManualGuardTimer>(*this, state);
}

void ManualGuardClock::advance(qint64 ms)
{
    const qint64 target = elapsed_ + ms;
    while (TimerState* timer = nextDue(target)) {
        moveTo(timer->due);
        // The state is settled before the callback runs, so a callback that restarts or stops its
        // own timer has the last word. A repeating timer of 1000 ms fires three times in
        // advance(3000), as the limit itself counts as due.
        if (timer->singleShot)
            timer->active = false;
        else
            timer->due += timer->interval;
        timer->onTimeout();
    }
    moveTo(target);
}

ManualGuardClock::TimerState* ManualGuardClock::nextDue(qint64 limit)
{
    TimerState* next = nullptr;
    for (const std::weak_ptr<TimerState>& weak : timers_) {
        const std::shared_ptr<TimerState> timer = weak.lock();
        if (!timer || !timer->active || timer->due > limit)
            continue;
        if (!next || timer->due < next->due || (timer->due == next->due && timer->startOrder < next->startOrder))
            next = timer.get();
    }
    return next;
}

void ManualGuardClock::moveTo(qint64 elapsed)
{
    // QTime wraps at midnight, while elapsed_ keeps growing; due times therefore rest on elapsed_.
    timeOfDay_ = timeOfDay_.addMSecs(static_cast<int>(elapsed - elapsed_));
    elapsed_ = elapsed;
}
