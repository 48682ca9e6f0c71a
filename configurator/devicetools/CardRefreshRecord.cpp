#include "CardRefreshRecord.h"

#include "LocalMulFuncCardInfo.h"

#include <algorithm>
#include <cstring>

namespace {

// Where the card record keeps what the status record needs.
constexpr int kEnableByteAt = 86;
constexpr int kTaskCountAt = 87;
constexpr int kTasksAt = 88;
constexpr int kClockAt = 418;

const uchar* cardByte(const MulFuncCardInfo& info, int at)
{
    return reinterpret_cast<const uchar*>(&info) + at;
}

} // namespace

MulFuncCardRefreshTimeData cardRefreshRecord(const LocalMulFuncCardInfo& card)
{
    MulFuncCardRefreshTimeData record;
    std::memset(&record, 0, sizeof record);
    record.channelStates = card.info.powerStates;
    std::memcpy(&record.cardTime, cardByte(card.info, kClockAt), sizeof record.cardTime);
    record.cardData[2] = cardEnableByte(card.info);
    // A stored count above the capacity goes in as the capacity, with that many tasks.
    const int count = std::min<int>(*cardByte(card.info, kTaskCountAt), MulFuncCardRefreshTimeData::kTaskCapacity);
    record.taskCount = uchar(count);
    std::memcpy(record.tasks, cardByte(card.info, kTasksAt), size_t(count) * sizeof(PowerTaskEntry));
    return record;
}

uchar cardEnableByte(const MulFuncCardInfo& info)
{
    return *cardByte(info, kEnableByteAt);
}
