#pragma once

#include <cstddef>

// Weekday check boxes run Monday to Sunday on screen, while a timed task's
// weekdayflag keeps Sunday first, as the scheduler counts the days of the week.
constexpr int kWeekdayBoxes = 7;

// The weekdayflag index that weekday box `box` (0 Monday ... 6 Sunday) stands for.
constexpr size_t weekdayFlagOfBox(int box)
{
    return static_cast<size_t>((box + 1) % kWeekdayBoxes);
}
