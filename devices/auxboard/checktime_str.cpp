#include "checktime_str.h"

checktime_str checktime_str::fromDateTime(const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    checktime_str record{};
    record.second = uchar(time.second());
    record.minute = uchar(time.minute());
    record.hour = uchar(time.hour());
    record.day = uchar(date.day());
    record.month = uchar(date.month());
    // The low byte of year + 48 is year - 2000 for the years the card can hold.
    record.year = uchar(date.year() + 48);
    record.dayOfWeek = uchar(date.dayOfWeek());
    return record;
}

QDateTime checktime_str::toDateTime() const
{
    return QDateTime(QDate(kYearBase + year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}
