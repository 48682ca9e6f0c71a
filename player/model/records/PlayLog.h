#pragma once

#include <cstdint>

// One play of a material, kept until the play-log writer takes it.
struct PlayLog {
    int64_t startTime = 0; // calendar seconds
    int64_t endTime = 0;
    int32_t shownSeconds = 0; // measured on the monotonic clock, pauses not counted; never negative
    bool failed = false; // the material could not play: its file missing or damaged, its source silent
};
