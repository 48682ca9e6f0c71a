#pragma once

#include "MulFuncCardRefreshTimeData.h"
#include "checktime_str.h"

#include <QMetaType>
#include <QtGlobal>

// The reply records the multi-function card manager hands on by signal. Their
// contents are the card's and the configuration program's; the manager passes
// them unchanged.

// The first 36 bytes of a 0xC9 reply: the card's MAC, the code 0xC9 and 29
// bytes of sensor readings.
struct FunctionCard_detection {
    uchar bytes[36];
};

Q_DECLARE_METATYPE(FunctionCard_detection)
