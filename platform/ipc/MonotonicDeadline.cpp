/*
 * Turns a relative timeout into an absolute time, carrying overflowing nanoseconds so that tv_nsec
 * stays below one billion.
 */
#include "MonotonicDeadline.h"

namespace ipc {

timespec monotonicDeadline(int ms)
{
    if (ms < 0)
        ms = 0;
    timespec t {};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    t.tv_sec += ms / 1000;
    t.tv_nsec += static_cast<long>(ms % 1000) * 1000000L;
    // Both parts are below one second, so one carry suffices: 700 ms past plus 1500 ms gives 1200
    // ms, hence 200 ms.
    if (t.tv_nsec >= 1000000000L) {
        t.tv_sec += 1;
        t.tv_nsec -= 1000000000L;
    }
    return t;
}

} // namespace ipc
