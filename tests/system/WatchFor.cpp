/*
 * Waits on elapsed time, with a limit one second beyond it.
 */
#include "WatchFor.h"

#include "WaitUntil.h"

#include <QElapsedTimer>

void watchFor(int ms)
{
    QElapsedTimer watched;
    watched.start();
    waitUntil([&] { return watched.elapsed() >= ms; }, ms + 1000);
}
