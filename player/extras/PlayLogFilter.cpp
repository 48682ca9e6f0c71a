#include "PlayLogFilter.h"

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
    const QDateTime start = item.localStart();
    const QDateTime stop = item.localStop();
    if (firstDay_.isValid() && (stop.date() < firstDay_ || start.date() > lastDay_))
        return false;
    return stop.time() >= from_ && start.time() <= to_;
}
