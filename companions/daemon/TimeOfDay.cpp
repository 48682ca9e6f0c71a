#include "TimeOfDay.h"

namespace TimeOfDay {

int msecsBetween(const QTime& from, const QTime& to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    return to.msecsSinceStartOfDay() - from.msecsSinceStartOfDay();
}

QTime parse(const QString& text)
{
    for (const char* format : {"HH:mm:ss", "HH:mm"}) {
        const QTime time = QTime::fromString(text, QString::fromLatin1(format));
        if (time.isValid())
            return time;
    }
    return {};
}

} // namespace TimeOfDay
