#pragma once

#include <cstdint>

// Image source of the raw-Ethernet screen manager.
struct PlayWinMode {
    int32_t type = 0; // 1 desktop rectangle, 2 player's frame block, else the print area
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};
static_assert(sizeof(PlayWinMode) == 20, "PlayWinMode is a 20-byte record");
