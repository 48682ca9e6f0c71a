#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>

class IClock;

// A repeating timer whose time is that of a clock: it fires once the clock's tick
// has reached the due time. A real timer wakes it when that time should have come;
// with a clock that moves only when told, checkDue() is the wake-up.
class ClockTimer : public QObject {
    Q_OBJECT
public:
    explicit ClockTimer(const IClock& clock, QObject* parent = nullptr);
    void setClock(const IClock& clock) { clock_ = &clock; }

    // (Re)starts: the first timeout comes intervalMs from now. Invokable by name,
    // so that another thread can queue these calls.
    Q_INVOKABLE void start(int intervalMs);
    Q_INVOKABLE void stop();
    bool isActive() const { return active_; }
    int interval() const { return interval_; }
    // Fires (once) when due, and sets the next due time an interval later.
    Q_INVOKABLE void checkDue();

signals:
    void timeout();

private:
    void arm();

    const IClock* clock_;
    // A child, so that it moves to another thread with the timer.
    QTimer wake_;
    int interval_ = 0;
    int64_t due_ = 0;
    bool active_ = false;
};
