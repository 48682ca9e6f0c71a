#pragma once

#include <QObject>

#include <functional>

// Runs a step once after a delay, in the receiver's thread, unless the receiver is
// gone by then. Injectable, so tests move time by hand instead of waiting.
class SingleShotTimer {
public:
    virtual ~SingleShotTimer() = default;
    virtual void start(int delayMs, QObject* receiver, std::function<void()> step) = 0;
};

// The real one: Qt's single-shot timer.
class QtSingleShotTimer final : public SingleShotTimer {
public:
    void start(int delayMs, QObject* receiver, std::function<void()> step) override;
};
