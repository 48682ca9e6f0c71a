#pragma once

#include "MulFuncCardRefreshTimeData.h"

struct LocalMulFuncCardInfo;

// The status record the power panel reads, built from a known card's own
// record: channel bits, clock, byte 86 and at most ten of its timed tasks.
MulFuncCardRefreshTimeData cardRefreshRecord(const LocalMulFuncCardInfo& card);
