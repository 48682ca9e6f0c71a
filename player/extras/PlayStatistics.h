#pragma once

#include "LogStatisticItem.h"
#include "PlayLogFilter.h"
#include "PlayLogItem.h"

#include <QVector>

// Play counts per material name over the items that pass the filter, in
// ascending name order compared code unit by code unit (so "Clip" before "clip").
QVector<LogStatisticItem> countStatistics(const QVector<PlayLogItem>& items, const PlayLogFilter& filter);
