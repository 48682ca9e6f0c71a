/*
 * Decides whether a play-log record counts: its material name must contain the key word, if there
 * is one, and its days and times must touch the chosen ranges. passes() tests the name first and
 * calls passesTime() only when the filter was not built for whole days, so the days from setDays()
 * matter only then.
 */
#include "PlayLogFilter.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;
const int64_t kEpochJulianDay = QDate(1970, 1, 1).toJulianDay();

// A moment as local day (Julian day number) and time of day, by plain arithmetic:
// counting runs over every play of a range.
struct LocalMoment {
    explicit LocalMoment(int32_t utcSeconds)
    {
        const int64_t local = int64_t(utcSeconds) + PlayLogItem::localOffset(utcSeconds);
        // Division truncates toward zero, so negative values are shifted first to round down:
        // local -1 gives day -1 and 86399000 ms, not day 0 and -1000 ms.
        const int64_t days = (local - (local < 0 ? kSecondsPerDay - 1 : 0)) / kSecondsPerDay;
        julianDay = kEpochJulianDay + days;
        msecsOfDay = int((local - days * kSecondsPerDay) * 1000);
    }
    int64_t julianDay;
    int msecsOfDay;
};

} // namespace

PlayLogFilter::PlayLogFilter(bool specificMedia, const QString& keyWord, bool wholeDay, const QTime& from,
                             const QTime& to)
    : keyWord_(specificMedia ? keyWord : QString()), timeOn_(!wholeDay), from_(from), to_(to)
{
}

void PlayLogFilter::setDays(const QDate& first, const QDate& last)
{
    firstDay_ = qMin(first, last);
    lastDay_ = qMax(first, last);
}

bool PlayLogFilter::passes(const PlayLogItem& item) const
{
    if (!keyWord_.isEmpty() && !item.materialName.contains(keyWord_, Qt::CaseSensitive))
        return false;
    return !timeOn_ || passesTime(item);
}

bool PlayLogFilter::passesTime(const PlayLogItem& item) const
{
    const LocalMoment start(item.startTime);
    const LocalMoment stop(item.stopTime);
    if (firstDay_.isValid() && (stop.julianDay < firstDay_.toJulianDay() || start.julianDay > lastDay_.toJulianDay()))
        return false;
    return stop.msecsOfDay >= from_.msecsSinceStartOfDay() && start.msecsOfDay <= to_.msecsSinceStartOfDay();
}
