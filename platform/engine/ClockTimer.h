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

    // (Re)starts: the first timeout comes intervalMs from now.
    void start(int intervalMs);
    void stop();
    bool isActive() const { return active_; }
    int interval() const { return interval_; }
    // Fires (once) when due, and sets the next due time an interval later.
    void checkDue();

signals:
    void timeout();

private:
    void arm();

    const IClock* clock_;
    QTimer wake_;
    int interval_ = 0;
    int64_t due_ = 0;
    bool active_ = false;
};
