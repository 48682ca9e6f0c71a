#pragma once

#include "SingleShotTimer.h"

#include <QPointer>

#include <vector>

// A single-shot timer whose time moves only when told to. Steps fall due in the
// order of their due times, steps due at the same time in the order they were
// started; a step started while time moves runs in the same advance when it falls
// due within it.
class ManualSingleShotTimer final : public SingleShotTimer {
public:
    void start(int delayMs, QObject* receiver, std::function<void()> step) override;

    void advance(int ms);
    // Steps waiting whose receiver still exists.
    int pending() const;

private:
    struct Pending {
        qint64 due;
        QPointer<QObject> receiver;
        std::function<void()> step;
    };
    qint64 now_ = 0;
    std::vector<Pending> pending_;
};
