#pragma once

#include <QString>

#include <cstdint>
#include <string>

// The texts of a clock's lines and the reading of its time difference, apart from
// any drawing so that they can be checked for any date.
namespace ClockTexts {

// Date by format 0 to 6 ("2017-04-07" … "04-07"); any other format gives "".
QString dateText(int format, int year, int month, int day);
// Format 1 "13:05:09"; format 0 "AM 00:05:09" / "PM 00:05:09" (noon and midnight
// both show hour 00); any other format gives "".
QString timeText(int format, int hour, int minute, int second);
// Monday 1 to Sunday 7 by Zeller's rule.
int weekdayNumber(int year, int month, int day);
// "周一" to "周日".
QString weekdayText(int year, int month, int day);

// Seconds to add to the computer's clock: days × 86400 plus "h:m:s", negated when
// not forward. A text that is not exactly three pieces gives 0, days included.
std::int64_t timeOffsetSeconds(int days, const std::string& hms, bool forward);

}  // namespace ClockTexts
