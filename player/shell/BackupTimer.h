#pragma once

#include <QObject>
#include <QThread>

#include <mutex>

class ClockTimer;
class IClock;

// The periodic backup's single-shot timer. It lives in a thread of its own, so
// that a backup runs there and never holds up the GUI: receivers of timeout()
// connected directly run in that thread, and may arm the timer again from there.
// A timer can only be started in its own thread; arm() and stop() hand the work
// over from any thread.
class BackupTimer : public QObject {
    Q_OBJECT
public:
    explicit BackupTimer(const IClock& clock, QObject* parent = nullptr);
    // Stops the timer and ends the thread.
    ~BackupTimer() override;

    // (Re)starts the timer for one timeout intervalMs from now, starting the
    // thread when it does not run. Arming again before the timeout replaces the
    // earlier arming.
    void arm(int intervalMs);
    void stop();
    bool threadRunning() const { return thread_.isRunning(); }
    // Wakes the timer in its thread and returns once it has looked at the clock;
    // for clocks that move only when told.
    void checkDue();

signals:
    // In the backup thread.
    void timeout();

private:
    void fire();

    QThread thread_;
    ClockTimer* timer_;
    std::mutex handOver_;
};
