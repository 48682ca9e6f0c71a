#pragma once

#include <QTime>
#include <Qt>

#include <functional>
#include <memory>

// One timer of the daemon: started again, it forgets its earlier schedule.
class GuardTimer {
public:
    virtual ~GuardTimer() = default;
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// The daemon's time: the time of day its settings are compared with, and the timers
// that drive it. Injectable, so tests move time by hand instead of waiting.
class GuardClock {
public:
    enum class Shots { Repeating, Single };

    virtual ~GuardClock() = default;
    virtual QTime timeOfDay() const = 0;
    virtual std::unique_ptr<GuardTimer> createTimer(Shots shots, Qt::TimerType accuracy,
        std::function<void()> onTimeout) = 0;
};
