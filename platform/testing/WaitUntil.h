#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

// For what a started process does: generous, as a loaded machine starts them slowly.
constexpr int kLongWaitMs = 20000;

// Runs the event loop (when there is one) until condition holds or timeoutMs have
// passed; true when it holds. Tests wait on what they expect, never for a fixed time.
template <typename Condition>
bool waitUntil(Condition condition, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}
