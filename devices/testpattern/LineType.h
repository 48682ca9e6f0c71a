#pragma once

#include <cstdint>

// The line families of the moving-lines pattern, combined as a bit mask.
enum LineType : int32_t {
    LineHorizontal = 0x1,
    LineVertical = 0x10,
    LineRising = 0x100,  // from the top edge down to the left edge
    LineFalling = 0x1000 // from the top edge down to the right edge
};
