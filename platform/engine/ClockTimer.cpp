#include "ClockTimer.h"

#include "IClock.h"

#include <algorithm>

ClockTimer::ClockTimer(const IClock& clock, QObject* parent) : QObject(parent), clock_(&clock), wake_(this)
{
    wake_.setSingleShot(true);
    // A coarse timer may wake a little early, before the clock's due time.
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &ClockTimer::checkDue);
}

void ClockTimer::start(int intervalMs)
{
    interval_ = std::max(intervalMs, 0);
    due_ = clock_->tickMs() + interval_;
    active_ = true;
    arm();
}

void ClockTimer::stop()
{
    active_ = false;
    wake_.stop();
}

void ClockTimer::checkDue()
{
    if (!active_)
        return;
    const int64_t now = clock_->tickMs();
    if (now >= due_) {
        due_ = now + interval_;
        arm();
        // The receiver may stop or restart the timer.
        emit timeout();
        return;
    }
    arm();
}

void ClockTimer::arm()
{
    const int64_t remaining = std::max<int64_t>(due_ - clock_->tickMs(), 0);
    // A clock that does not move wakes the timer again an interval later.
    wake_.start(static_cast<int>(std::min<int64_t>(remaining > 0 ? remaining : interval_, INT32_MAX)));
}

#include "moc_ClockTimer.cpp"
