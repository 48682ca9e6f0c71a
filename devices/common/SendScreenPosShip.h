#pragma once

#include <cstdint>

// How a sending card's area stands in the screen. The managers store values per
// sending card for their callers and never read them, so no value is named.
enum SendScreenPosShip : int32_t {};
