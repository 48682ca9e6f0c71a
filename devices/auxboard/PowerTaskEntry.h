#pragma once

#include <QList>
#include <QMetaType>
#include <QtGlobal>

#include <cstddef>

// One timed power task of a multi-function card, as the card stores it and as
// the task-list command and the status record carry it: 33 bytes, copied whole.
// Channels are 0 to 6 (shown as 1 to 7); dates hold year - 2000 and a day of
// week 1 Monday ... 7 Sunday, and are all 0 in modes 1 and 3.
#pragma pack(push, 1)
struct PowerTaskEntry {
    static constexpr int kChannels = 7;
    static constexpr uchar kNoChannel = 0xFF;
    // Which limits apply.
    enum Mode : uchar { DateRange = 0, Weekdays = 1, DateRangeAndWeekdays = 2, EveryDay = 3 };

    uchar taskNo;       // 0-based; shown as taskNo + 1
    uchar channelCount; // the used slots of channels
    uchar channels[kChannels]; // ascending; 0xFF behind the last used slot
    uchar delay;               // seconds, 0 to 30
    uchar mode;
    uchar weekdays[7]; // Monday first: 1 the task runs that day
    uchar startSecond;
    uchar startMinute;
    uchar startHour;
    uchar startDay;
    uchar startMonth;
    uchar startYear;
    uchar startDayOfWeek;
    uchar endSecond;
    uchar endMinute;
    uchar endHour;
    uchar endDay;
    uchar endMonth;
    uchar endYear;
    uchar endDayOfWeek;
    uchar reserved;

    static constexpr size_t kSize = 33;

    // The channels the task switches, 0-based.
    QList<int> usedChannels() const;
};
#pragma pack(pop)

static_assert(sizeof(PowerTaskEntry) == PowerTaskEntry::kSize, "a 33-byte record");
static_assert(offsetof(PowerTaskEntry, delay) == 9, "layout");
static_assert(offsetof(PowerTaskEntry, weekdays) == 11, "layout");
static_assert(offsetof(PowerTaskEntry, startSecond) == 18, "layout");
static_assert(offsetof(PowerTaskEntry, endSecond) == 25, "layout");
static_assert(offsetof(PowerTaskEntry, reserved) == 32, "layout");

Q_DECLARE_METATYPE(PowerTaskEntry)
