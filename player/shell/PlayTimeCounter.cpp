/*
 * Counts seconds upwards with carries into minutes and hours, and converts between the three
 * counters and their colon-separated text.
 */
#include "PlayTimeCounter.h"

#include <QStringList>

QString PlayTimeCounter::tick()
{
    // Both carries can happen in one call: 00:59:59 becomes 01:00:00.
    if (++seconds_ > 59) {
        seconds_ = 0;
        if (++minutes_ > 59) {
            minutes_ = 0;
            ++hours_;
        }
    }
    return text();
}

void PlayTimeCounter::freeze(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    // A missing part counts 0, so "5" gives five hours.
    const auto part = [&parts](int i) { return i < parts.size() ? parts[i].toInt() : 0; };
    hours_ = part(0);
    minutes_ = part(1);
    seconds_ = part(2);
}

QString PlayTimeCounter::text() const
{
    const auto twoDigits = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return twoDigits(hours_) + QLatin1Char(':') + twoDigits(minutes_) + QLatin1Char(':') + twoDigits(seconds_);
}
