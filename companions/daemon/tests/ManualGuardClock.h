#pragma once

#include "GuardClock.h"

#include <memory>
#include <vector>

// A clock for the daemon's tests: time moves only by advance(), which fires the
// timers that fall due on the way in order, each at its own moment. The time of
// day can also be set, like a wall clock, without moving any timer.
class ManualGuardClock final : public GuardClock {
public:
    explicit ManualGuardClock(QTime timeOfDay) : timeOfDay_(timeOfDay) {}

    QTime timeOfDay() const override { return timeOfDay_; }
    std::unique_ptr<GuardTimer> createTimer(Shots shots, Qt::TimerType accuracy,
        std::function<void()> onTimeout) override;

    void setTimeOfDay(QTime timeOfDay) { timeOfDay_ = timeOfDay; }
    void advance(qint64 ms);

    struct TimerState {
        bool singleShot = false;
        bool active = false;
        qint64 due = 0;
        qint64 interval = 0;
        qint64 startOrder = 0;
        std::function<void()> onTimeout;
    };

private:
    TimerState* nextDue(qint64 limit);
    void moveTo(qint64 elapsed);

    QTime timeOfDay_;
    qint64 elapsed_ = 0;
    qint64 starts_ = 0;
    std::vector<std::weak_ptr<TimerState>> timers_;
    friend class ManualGuardTimer;
};
