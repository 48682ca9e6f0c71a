#pragma once

#include "MulFuncCardRefreshTimeData.h"
#include "PowerTaskEntry.h"

#include <QByteArray>
#include <QList>

// The payload of the task-list command 0xCA, little-endian: the payload length
// 33 n + 4 (u16, itself included), 1 when there are tasks, the count n, then the
// n records in order. The empty list is 04 00 00 00. The card holds at most ten
// tasks; callers never hand it more, and the payload carries the first ten.
namespace PowerTaskListPayload {

constexpr int kHeaderSize = 4;
constexpr int kCapacity = MulFuncCardRefreshTimeData::kTaskCapacity;

QByteArray pack(const QList<PowerTaskEntry>& tasks);

} // namespace PowerTaskListPayload
