#pragma once

#include <QString>

#include <cstdint>

// One row of the play statistics: how often a material played, with and without
// success; copied by value.
struct LogStatisticItem {
    QString name;
    int32_t playCount = 0;
    int32_t successCount = 0;
    int32_t failureCount = 0;
};

Q_DECLARE_TYPEINFO(LogStatisticItem, Q_MOVABLE_TYPE);
