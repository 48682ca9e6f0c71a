#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimerEvent>

// Delivers one tick of the object's running timer of that interval, as the event
// loop would, without waiting for it; false when no such timer runs.
inline bool tickTimer(QObject* object, int intervalMs)
{
    for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(object)) {
        if (timer.interval == intervalMs) {
            QTimerEvent event(timer.timerId);
            QCoreApplication::sendEvent(object, &event);
            return true;
        }
    }
    return false;
}

inline bool hasTimer(QObject* object, int intervalMs)
{
    for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(object)) {
        if (timer.interval == intervalMs)
            return true;
    }
    return false;
}
