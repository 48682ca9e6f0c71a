#pragma once

#include "ClockParam.h"
#include "records/MaterialBase.h"

// The record of a clock material (type 15). Colours are 0xRRGGBB. Its settings are
// the renderer's ClockSettings, so the record hands them over as they stand.
struct ClockData : MaterialBase, ClockSettings {
    std::string animationname;

    ClockData() : MaterialBase(15, "时钟") {}
    int serialize(ILedFile& archive, bool save);
};
