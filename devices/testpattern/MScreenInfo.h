#pragma once

#include <cstdint>

// One display of the desktop as the wizard window places itself by it. A display
// is primary exactly when its desktop position is (0, 0).
struct MScreenInfo {
    int32_t index = 0;
    bool isPrimary = false;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};
