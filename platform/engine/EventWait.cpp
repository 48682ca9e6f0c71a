/*
 * Waits on the given clock while Qt events keep running; the repeating 10 ms timer bounds each
 * sleep.
 */
#include "EventWait.h"

#include "IClock.h"

#include <QCoreApplication>
#include <QTimer>

void processEventsFor(const IClock& clock, int ms)
{
    const int64_t end = clock.tickMs() + ms;
    QTimer wake;
    wake.start(10);
    while (clock.tickMs() < end)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
