/*
 * Splits a span of seconds into the units a timer shows, largest first: each takeUnits call
 * subtracts what it wrote from the shared remainder, so the order days, hours, minutes, seconds
 * must stay.
 */
#include "text/TimerFields.h"

#include "records/TimingData.h"

namespace {

// Takes the whole units out of the seconds left and writes them.
QString takeUnits(int64_t& left, int64_t unitSeconds)
{
    const int64_t units = left / unitSeconds;
    left -= units * unitSeconds;
    return QString::number(units);
}

} // namespace

TimerFields TimerFields::updateFields(int64_t difference, const TimingData& record)
{
    // The sign is dropped: 90 seconds before and 90 seconds after the destination both give 1
    // minute 30.
    int64_t left = difference < 0 ? -difference : difference;
    TimerFields fields;
    if (record.displayDay)
        fields.days = takeUnits(left, 86400);
    if (record.displayHour)
        fields.hours = takeUnits(left, 3600);
    if (record.displayMinute)
        fields.minutes = takeUnits(left, 60);
    if (record.displaySecond)
        fields.seconds = takeUnits(left, 1);
    return fields;
}
