/*
 * Converts local dates and times to epoch seconds and back through the C library's time zone
 * rules.
 */
#include "LocalTaskTime.h"

#include <ctime>

int64_t localTaskSeconds(const QDate& date, const QTime& time)
{
    std::tm parts{};
    // A tm counts years from 1900 and months from 0, so 2024-03-05 is stored as 124, 2, 5.
    parts.tm_year = date.year() - 1900;
    parts.tm_mon = date.month() - 1;
    parts.tm_mday = date.day();
    parts.tm_hour = time.hour();
    parts.tm_min = time.minute();
    parts.tm_sec = time.second();
    parts.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&parts));
}

QDateTime localTaskDateTime(int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    return QDateTime(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
                     QTime(parts.tm_hour, parts.tm_min, parts.tm_sec));
}
