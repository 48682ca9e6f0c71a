/*
 * Backs the guard's clock interface with Qt: the caller owns each timer it creates, and the
 * timeout callback runs from the event loop.
 */
#include "SystemGuardClock.h"

#include <QTimer>

namespace {

class QtGuardTimer final : public GuardTimer {
public:
    QtGuardTimer(GuardClock::Shots shots, Qt::TimerType accuracy, std::function<void()> onTimeout)
    {
        timer_.setSingleShot(shots == GuardClock::Shots::Single);
        timer_.setTimerType(accuracy);
        // Connected without a context object, the callback lives as long as timer_, so destroying
        // the guard timer also ends its timeouts.
        QObject::connect(&timer_, &QTimer::timeout, std::move(onTimeout));
    }

    void start(int intervalMs) override { timer_.start(intervalMs); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

} // namespace

QTime SystemGuardClock::timeOfDay() const
{
    return QTime::currentTime();
}

std::unique_ptr<GuardTimer> SystemGuardClock::createTimer(Shots shots, Qt::TimerType accuracy,
    std::function<void()> onTimeout)
{
    return std::make_unique<QtGuardTimer>(shots, accuracy, std::move(onTimeout));
}
