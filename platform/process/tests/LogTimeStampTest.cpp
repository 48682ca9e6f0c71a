#include "LogTimeStamp.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

timespec at(const QDateTime& utc)
{
    const qint64 ms = utc.toMSecsSinceEpoch();
    const qint64 seconds = ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
    return {time_t(seconds), long(ms - seconds * 1000) * 1000000};
}

QDateTime utc(int year, int month, int day, int hour, int minute, int second, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC);
}

// The local date and time of an instant, where the offset from UTC moves it across a
// day, a month, a year or a leap day, and after 2038.
TEST(LogTimeStamp, ShowsTheLocalDateAndTimeOfTheInstant)
{
    const struct {
        QDateTime utc;
        int offset;
        const char* shown;
    } cases[] = {
        {utc(1970, 1, 1, 0, 0, 0), 0, "1970-01-01 00:00:00.000"},
        {utc(1970, 1, 1, 0, 30, 0), -3600, "1969-12-31 23:30:00.000"},
        {utc(2000, 2, 29, 23, 59, 59, 999), 0, "2000-02-29 23:59:59.999"},
        {utc(2000, 2, 29, 23, 30, 0), 3600, "2000-03-01 00:30:00.000"},
        {utc(2100, 2, 28, 23, 30, 0), 3600, "2100-03-01 00:30:00.000"},
        {utc(2024, 12, 31, 23, 30, 0, 500), 3600, "2025-01-01 00:30:00.500"},
        {utc(2026, 1, 1, 0, 30, 0), -5 * 3600, "2025-12-31 19:30:00.000"},
        {utc(2026, 12, 17, 13, 5, 42, 123), 5 * 3600 + 1800, "2026-12-17 18:35:42.123"},
        {utc(2038, 1, 19, 3, 14, 8, 7), 0, "2038-01-19 03:14:08.007"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(process::LogTimeStamp(at(c.utc), c.offset).text(), c.shown) << c.utc.toString().toStdString();
}

// Each day of five centuries, at some time of it, reads as Qt's calendar has it.
TEST(LogTimeStamp, EveryDayIsTheCalendarsDate)
{
    int step = 0;
    for (QDate day(1900, 1, 1); day.year() <= 2400; day = day.addDays(1), ++step) {
        const QDateTime instant(day, QTime::fromMSecsSinceStartOfDay(int(qint64(step) * 7919993 % 86400000)), Qt::UTC);
        ASSERT_EQ(process::LogTimeStamp(at(instant), 0).text(),
                  instant.toString(QLatin1String(process::LogTimeStamp::kFormat)).toStdString());
    }
}

} // namespace
