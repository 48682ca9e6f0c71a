#pragma once

#include "records/MaterialBase.h"

// The record of a video (type 21) or camera (type 40) material.
struct MediaData : MaterialBase {
    int DelayTime = 0;
    int Volume = 100;
    bool IsMuted = false;
    bool NeedsStretchRatio = false;
    bool NeedsExcerpt = false;
    bool NeedsAeraCrop = false;
    std::string ExcerptStartTime;
    std::string ExcerptEndTime;
    bool Native = true;
    std::string widgetdisplaypath;
    int RomanceMode = 1;
    bool ForwardFlag = false;
    double mfstart = 0.0;
    double mfend = 1.0;
    int mcuttop = 0;
    int mcutdown = 0;
    int mcutleft = 0;
    int mcutright = 0;
    // The operator's player choice; not archived. This system has one video player,
    // so playback does not read it.
    bool builtInPlayer = true;

    MediaData() : MaterialBase(21, "视频") { MidAnimationTime = 0; }
    int serialize(ILedFile& archive, bool save);
};
