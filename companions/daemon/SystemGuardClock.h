#pragma once

#include "GuardClock.h"

// The local time of day and QTimer, on the thread that creates the timers.
class SystemGuardClock final : public GuardClock {
public:
    QTime timeOfDay() const override;
    std::unique_ptr<GuardTimer> createTimer(Shots shots, Qt::TimerType accuracy,
        std::function<void()> onTimeout) override;
};
