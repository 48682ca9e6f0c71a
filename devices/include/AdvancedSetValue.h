#pragma once

#include <cstdint>

// Driver-chip and timing choices of the advanced settings; the managers apply only
// expandOutput (the output mode).
struct AdvancedSetValue {
    int32_t chipTypeBit0 = 0;
    int32_t chipTypeBit1 = 0;
    int32_t clockDuty = 0;
    int32_t clockPhase = 0;
    int32_t lightTime = 0;
    int32_t lineChangeTime = 0;
    int32_t lowGrayAdjust = 0;
    int32_t expandOutput = 0;
};
static_assert(sizeof(AdvancedSetValue) == 32, "AdvancedSetValue is a 32-byte record");
