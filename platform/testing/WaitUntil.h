#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdlib>

// How many times longer than usual this machine may take, from ORVEXA_TEST_TIME_SCALE
// (1 when unset or not a number above 0). It only stretches the deadlines below.
inline double testTimeScale()
{
    static const double scale = [] {
        const char* text = std::getenv("ORVEXA_TEST_TIME_SCALE");
        const double value = text ? std::atof(text) : 0;
        return value > 0 ? value : 1.0;
    }();
    return scale;
}

// A deadline that only catches a hang, never a busy machine: minutes, times the scale.
inline int hangDeadlineMs(int minutes = 2)
{
    return static_cast<int>(minutes * 60000 * testTimeScale());
}

// For what a started process does; the name stays for its many users.
inline const int kLongWaitMs = hangDeadlineMs();

// Runs the event loop (when there is one) until condition holds or timeoutMs have
// passed; true when it holds. Tests wait on what they expect, never for a fixed time:
// a wait for something that should happen keeps the default deadline, which only
// catches a hang; a short timeout is for checking that something does not happen.
template <typename Condition>
bool waitUntil(Condition condition, int timeoutMs = hangDeadlineMs())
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
