/*
 * Sets the hand-moved clock's starting point; calendar time counts from tickStart_.
 */
#include "ManualClock.h"

ManualClock::ManualClock(int64_t calendarStart, int64_t tickStart)
    : tick_(tickStart), tickStart_(tickStart), calendarStart_(calendarStart)
{
}
