#pragma once

#include "MulFuncCardRefreshTimeData.h"

struct LocalMulFuncCardInfo;
struct MulFuncCardInfo;

// The status record the power panel reads, built from a known card's own
// record: channel bits, clock, byte 86 and at most ten of its timed tasks.
MulFuncCardRefreshTimeData cardRefreshRecord(const LocalMulFuncCardInfo& card);

// Byte 86 of a card's record; 0 lets the power panel offer every channel.
uchar cardEnableByte(const MulFuncCardInfo& info);
