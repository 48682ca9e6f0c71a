/*
 * Forwards to QTimer::singleShot, so the receiver's thread must run an event loop.
 */
#include "SingleShotTimer.h"

#include <QTimer>

void QtSingleShotTimer::start(int delayMs, QObject* receiver, std::function<void()> step)
{
    QTimer::singleShot(delayMs, receiver, std::move(step));
}
