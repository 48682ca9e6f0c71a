#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QtGlobal>

#include <cstddef>

// A multi-function card's clock: 7 bytes, sent with the set-time command 0xC8
// and returned inside the card's status record.
#pragma pack(push, 1)
struct checktime_str {
    uchar second;
    uchar minute;
    uchar hour;
    uchar day;
    uchar month;
    uchar year;      // year - 2000: the low byte of year + 48
    uchar dayOfWeek; // 1 Monday ... 7 Sunday

    static constexpr size_t kSize = 7;
    // Card years, here and in the task records, count from this year.
    static constexpr int kYearBase = 2000;

    static checktime_str fromDateTime(const QDateTime& moment);
    // The local date and time the record holds; its day of week is not read.
    QDateTime toDateTime() const;
};
#pragma pack(pop)

static_assert(sizeof(checktime_str) == checktime_str::kSize, "a 7-byte record");

Q_DECLARE_METATYPE(checktime_str)
