#pragma once

#include <cstdint>

// The receiving cards counted on one port of one sending card.
struct UnitBoxCountInfo {
    uint8_t recvCardIndex = 0; // byte 5 of the count answer
    uint8_t sendCardAddr = 0;
    uint8_t port = 0;          // 0 to 7
    uint8_t count = 0;         // the low 8 bits of the 11-bit count on the wire
};
static_assert(sizeof(UnitBoxCountInfo) == 4, "UnitBoxCountInfo is a 4-byte record");
