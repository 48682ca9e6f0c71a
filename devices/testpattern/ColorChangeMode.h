#pragma once

#include <cstdint>

// How the moving-lines pattern changes its colour on each colour step.
enum ColorChangeMode : int32_t {
    ColorFixed = 0, // colour 1 only
    ColorTwo = 1,   // colours 2, 1
    ColorThree = 2, // colours 2, 3, 1
    ColorFour = 3   // colours 2, 3, 4, 1
};
