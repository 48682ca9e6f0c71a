#pragma once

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

// The 342 bytes behind the code of a 0xCB reply: power-channel states, the
// card clock and its stored timed power tasks.
struct MulFuncCardRefreshTimeData {
    uchar bytes[342];
};

// The card clock as a signal would carry it; no reply fills it.
struct checktime_str {
    uchar bytes[7];
};

Q_DECLARE_METATYPE(FunctionCard_detection)
Q_DECLARE_METATYPE(MulFuncCardRefreshTimeData)
Q_DECLARE_METATYPE(checktime_str)
