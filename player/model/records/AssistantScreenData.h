#pragma once

#include <cstdint>

// Where an assistant screen sits and what it mirrors; filled by the screens
// subsystem, not read by playback.
struct AssistantScreenData {
    int32_t assistantID = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t mainLedID = 0;
    int32_t rotate = 0;
    int32_t discounted = 0;
};
