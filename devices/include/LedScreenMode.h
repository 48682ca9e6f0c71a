#pragma once

#include <cstdint>

// A manager's work state; in the raw-Ethernet manager the state of its frame loop.
enum LedScreenMode : int32_t {
    LedScreenSendingImages = 0,
    LedScreenQueryRunning = 1,
    LedScreenImageOff = 6
};
