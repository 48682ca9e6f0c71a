#pragma once

#include <cstdint>

// The colour (0, 1, 2 the primaries; 3 the unused fourth) the operator saw at each
// of the four positions of the colour-order test.
struct Step4ColorData {
    int32_t color[4] = {0, 1, 2, 3};
};
static_assert(sizeof(Step4ColorData) == 16, "Step4ColorData is a 16-byte record");
