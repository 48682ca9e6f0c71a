/*
 * Does time-of-day arithmetic in milliseconds since midnight and parses the two text forms.
 */
#include "TimeOfDay.h"

namespace TimeOfDay {

int msecsBetween(const QTime& from, const QTime& to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    return to.msecsSinceStartOfDay() - from.msecsSinceStartOfDay();
}

int msecsUntilNext(const QTime& from, const QTime& to)
{
    // Adding a day keeps the remainder from going negative: 23:59:50 to 00:00:10 gives -86380000 +
    // 86400000 = 20000; equal times give 0.
    return (msecsBetween(from, to) + kDayMs) % kDayMs;
}

QTime parse(const QString& text)
{
    const QTime time = parseWithSeconds(text);
    return time.isValid() ? time : QTime::fromString(text, QStringLiteral("HH:mm"));
}

QTime parseWithSeconds(const QString& text)
{
    return QTime::fromString(text, QStringLiteral("HH:mm:ss"));
}

} // namespace TimeOfDay
