#pragma once

#include "records/MaterialBase.h"

// The record of a picture material (type 11).
struct ImageData : MaterialBase {
    std::string animationname;
    bool Native = false;
    std::string path;
    int imageFitMode = 0;
    bool ReserveColor = false;

    ImageData() : MaterialBase(11, "") { MidAnimationTime = 2000; }
    int serialize(ILedFile& archive, bool save);
};
