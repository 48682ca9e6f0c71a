#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimerEvent>

// The id of the object's running timer of that interval; 0 when none runs.
inline int timerIdOf(QObject* object, int intervalMs)
{
    for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(object)) {
        if (timer.interval == intervalMs)
            return timer.timerId;
    }
    return 0;
}

// Delivers one tick of the object's running timer of that interval, as the event
// loop would, without waiting for it; false when no such timer runs.
inline bool tickTimer(QObject* object, int intervalMs)
{
    const int id = timerIdOf(object, intervalMs);
    if (id == 0)
        return false;
    QTimerEvent event(id);
    QCoreApplication::sendEvent(object, &event);
    return true;
}

inline bool hasTimer(QObject* object, int intervalMs)
{
    return timerIdOf(object, intervalMs) != 0;
}
