#pragma once

#include <cstdint>

// One receiving card of the connection list: where it hangs (sending card, port,
// place in the port's chain, screen) and the pixels it covers on the screen.
struct RecvCardPosInfo {
    int32_t num = 0; // place in the port's chain; its low byte numbers the card in frames
    int32_t sendNum = 0;
    int32_t portNum = 0;
    int32_t screenNum = 0;
    int32_t startX = 0;
    int32_t startY = 0;
    int32_t width = 0;
    int32_t height = 0;
    // The standard grid's insert-or-extract settings (0 insert, 1 extract; the
    // count in pixels per column or row); 0 from every other source.
    int32_t insertColumn = 0;
    int32_t insertColCount = 0;
    int32_t insertRow = 0;
    int32_t insertRowCount = 0;
};
