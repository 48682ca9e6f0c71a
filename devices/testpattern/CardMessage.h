#pragma once

#include <cstdint>

// One receiving card as the set-up windows draw it: its place in the connection
// order and its rectangle in window pixels, right and bottom one past the edges.
#pragma pack(push, 1)
struct CardMessage {
    int32_t order = 0;
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};
#pragma pack(pop)
static_assert(sizeof(CardMessage) == 20, "CardMessage is a 20-byte record");
