/*
 * Tallies the plays that pass the filter in a map keyed by material name, then copies the map into
 * rows in key order.
 */
#include "PlayStatistics.h"

#include <QMap>

QVector<LogStatisticItem> countStatistics(const QVector<PlayLogItem>& items, const PlayLogFilter& filter)
{
    // QString's operator< compares code units, which is the order the rows keep.
    QMap<QString, LogStatisticItem> counts;
    for (const PlayLogItem& item : items) {
        if (!filter.passes(item))
            continue;
        LogStatisticItem& row = counts[item.materialName];
        ++row.playCount;
        if (item.succeeded())
            ++row.successCount;
    }
    QVector<LogStatisticItem> result;
    result.reserve(counts.size());
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        LogStatisticItem row = it.value();
        row.name = it.key();
        // Failures are derived: 5 plays with 3 successes give 2, so both counts add up to
        // playCount.
        row.failureCount = row.playCount - row.successCount;
        result.append(row);
    }
    return result;
}
