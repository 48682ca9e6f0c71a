#pragma once

#include <cstdint>

// A manager's work state; in the raw-Ethernet manager the state of its frame loop.
enum LedScreenMode : int32_t {
    LedScreenSendingImages = 0,
    LedScreenQueryRunning = 1,
    // The firmware window's states of a manager: searching or writing a
    // sending-card image, writing a receiving-card or a multi-function-card image.
    LedScreenFirmwareBusy = 3,
    LedScreenFirmwareRecvCard = 4,
    LedScreenFirmwareMultiFunctionCard = 5,
    LedScreenImageOff = 6
};
