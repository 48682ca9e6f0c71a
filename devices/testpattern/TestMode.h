#pragma once

#include <cstdint>

// The test patterns the test window can show.
enum TestMode : int32_t {
    TestSolidColor = 1,
    TestGrayScan = 2,
    TestGrayRamp = 3,
    TestMovingLines = 4,
    TestCheckerBlink = 5,
    TestNone = 6,
    TestFullColor = 7,
    TestColorBars = 8,
    TestColorDiagonals = 9
};
