#pragma once

#include "records/MaterialBase.h"

// The record of a Flash material (type 20). Its file holds type, uid and name a
// second time after the common part; both copies are the same fields.
struct FlashData : MaterialBase {
    int DelayTime = 10000;
    bool Native = true;
    std::string widgetdisplaypath;

    FlashData() : MaterialBase(20, "") {}
    int serialize(ILedFile& archive, bool save);
};
