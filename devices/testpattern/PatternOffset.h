#pragma once

// Brings a moving pattern offset back into 0..range: above the range it wraps,
// below 0 it counts back from the range's end. The moving test patterns share it.
inline int foldPatternOffset(int value, int range)
{
    if (range <= 0)
        return 0;
    if (value > range)
        return value % range;
    if (value < 0)
        return range - (-value % range);
    return value;
}
