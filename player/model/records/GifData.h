#pragma once

#include "records/MaterialBase.h"

// The record of a GIF material (type 14).
struct GifData : MaterialBase {
    int DelayTime = 10000;
    bool Native = true;
    std::string widgetdisplaypath;

    GifData() : MaterialBase(14, "") {}
    int serialize(ILedFile& archive, bool save);
};
