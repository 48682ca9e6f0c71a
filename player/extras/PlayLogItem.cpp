#include "PlayLogItem.h"

namespace {

constexpr int64_t kQuarterHour = 900;

int localOffsetAt(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toLocalTime().offsetFromUtc();
}

} // namespace

int PlayLogItem::localOffset(int32_t seconds)
{
    thread_local int64_t cachedQuarter = -1;
    thread_local bool cachedSteady = false;
    thread_local int cachedOffset = 0;
    const int64_t quarter = (int64_t(seconds) - (seconds < 0 ? kQuarterHour - 1 : 0)) / kQuarterHour;
    if (quarter != cachedQuarter) {
        // Zones change their offset on quarter hours; a quarter in which it changes is never cached.
        cachedOffset = localOffsetAt(quarter * kQuarterHour);
        cachedSteady = cachedOffset == localOffsetAt(quarter * kQuarterHour + kQuarterHour - 1);
        cachedQuarter = quarter;
    }
    return cachedSteady ? cachedOffset : localOffsetAt(seconds);
}
