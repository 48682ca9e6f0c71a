#pragma once

#include <QString>

#include <cstdint>

struct TimingData;

// The numbers a timer shows: the time between now and its destination, in days,
// hours, minutes and seconds, each decimal without leading zeros. A unit that is not
// shown is carried into the next smaller shown unit (without days, 50 hours show as
// 50); a unit not shown has an empty text.
struct TimerFields {
    QString days;
    QString hours;
    QString minutes;
    QString seconds;

    // difference: destination minus now in seconds; past destinations count up.
    static TimerFields updateFields(int64_t difference, const TimingData& record);
};
