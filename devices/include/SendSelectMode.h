#pragma once

#include <cstdint>

// Which cards a parameter write addresses. 255 in an index means "every".
#pragma pack(push, 1)
struct SendSelectMode {
    static constexpr int kEvery = 255;

    uint8_t bySendCard = 1; // 1: card by card, 0: by screen
    uint8_t sendCardIndex = 255;
    uint8_t portIndex = 255;
    uint8_t recvCardIndex = 255;
    uint8_t screenIndex = 0;
    uint8_t screenCount = 1;
    uint8_t paraType = 0; // parameter group sent next

    // Seven zero bytes: a record handed over with no card selected.
    static constexpr SendSelectMode none() { return SendSelectMode{0, 0, 0, 0, 0, 0, 0}; }
};
#pragma pack(pop)
static_assert(sizeof(SendSelectMode) == 7, "SendSelectMode is a 7-byte record");
