/*
 * Reads steady_clock for ticks and system_clock for calendar time.
 */
#include "SystemClock.h"

#include <chrono>

int64_t SystemClock::tickMs() const
{
    using namespace std::chrono;
    // MessageEngine::threadLoop turns this tick back into a steady_clock time point, so clock and
    // epoch must match.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::calendarSeconds() const
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

SystemClock& SystemClock::instance()
{
    static SystemClock clock;
    return clock;
}
