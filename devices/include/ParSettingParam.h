#pragma once

#include <cstddef>
#include <cstdint>

// State of the parameter-setting wizard window, as handed to the player boxes.
#pragma pack(push, 1)
struct ParSettingParam {
    int32_t guidValue = 0; // wizard step shown (6 while dots are counted)
    int32_t brokeLineCount = 1;
    int32_t boxPerWidth = 0;
    int32_t boxPerHeight = 0;
    int32_t moduleHeight = 0;
    int32_t moduleWidth = 0;
    int32_t modulesDown = 0;
    int32_t modulesAcross = 0;
    uint8_t twinkleStopped = 0;
    int32_t lineWidth = 0;
    int32_t lineHeight = 0;
    int32_t drawWidth = 0;
    int32_t drawHeight = 0;
    int32_t lineIndex = 0;
    int32_t dotIndex = 0;
    int32_t dotRemainder = 0;
    int32_t dotQuotient = 0;
    int32_t linesDone = 0;
    int32_t lineDots = 0;
    int32_t factScreenWidth = 0;
    int32_t columnWidth = 0;

    static constexpr size_t kWireSize = 33;

    // Wire form: the low byte of each of the first eight integers, twinkleStopped,
    // then the low 16 bits of each of the last twelve integers, little-endian.
    void toWire(uint8_t* out) const
    {
        const int32_t narrow[] = {guidValue, brokeLineCount, boxPerWidth, boxPerHeight,
                                  moduleHeight, moduleWidth, modulesDown, modulesAcross};
        const int32_t wide[] = {lineWidth, lineHeight, drawWidth, drawHeight, lineIndex, dotIndex,
                                dotRemainder, dotQuotient, linesDone, lineDots, factScreenWidth,
                                columnWidth};
        for (int32_t v : narrow)
            *out++ = static_cast<uint8_t>(v);
        *out++ = twinkleStopped;
        for (int32_t v : wide) {
            *out++ = static_cast<uint8_t>(v);
            *out++ = static_cast<uint8_t>(v >> 8);
        }
    }
};
#pragma pack(pop)
static_assert(sizeof(ParSettingParam) == 81, "ParSettingParam is an 81-byte record");
