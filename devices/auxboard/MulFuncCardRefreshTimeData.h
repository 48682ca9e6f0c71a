#pragma once

#include "PowerTaskEntry.h"
#include "checktime_str.h"

#include <QList>
#include <QMetaType>

#include <cstddef>

// A multi-function card's status record, the 342 bytes behind the code of its
// answer to 0xCB: power-channel states, the card clock and its stored timed power
// tasks. The card dialog builds one from its own card record too.
#pragma pack(push, 1)
struct MulFuncCardRefreshTimeData {
    static constexpr int kTaskCapacity = 10;

    uchar channelStates; // bit i: channel i on (bits 0 to 6)
    checktime_str cardTime;
    uchar cardData[3]; // byte 10: filled by the card dialog from its card record
    uchar taskCount;
    PowerTaskEntry tasks[kTaskCapacity];

    static constexpr size_t kSize = 342;

    bool channelOn(int channel) const { return (channelStates >> channel) & 1; }
    // The first taskCount tasks in order; a count above the capacity reads the capacity.
    QList<PowerTaskEntry> taskList() const;
};
#pragma pack(pop)

static_assert(sizeof(MulFuncCardRefreshTimeData) == MulFuncCardRefreshTimeData::kSize, "a 342-byte record");
static_assert(offsetof(MulFuncCardRefreshTimeData, cardTime) == 1, "layout");
static_assert(offsetof(MulFuncCardRefreshTimeData, taskCount) == 11, "layout");
static_assert(offsetof(MulFuncCardRefreshTimeData, tasks) == 12, "layout");

Q_DECLARE_METATYPE(MulFuncCardRefreshTimeData)
