#pragma once

#include <cstdint>

// One assigned cell of the standard connection grid: the receiving card (unit
// box) in grid cell (tableX, tableY), the sending card and port it hangs on, its
// number along that port and the pixels it covers. Blank cells are places
// without a receiving card that still take room in the screen.
struct UnitBoxTableInfo {
    int32_t num = 0;     // along its sending card and port, 0-based
    int32_t sendNum = 0; // the sending card's address
    int32_t portNum = 0; // 0 to 3
    int32_t startX = 0;
    int32_t startY = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t tableX = 0; // column
    int32_t tableY = 0; // row
    bool isBlank = false;
};
