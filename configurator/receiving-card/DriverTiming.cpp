/*
 * Brings stored clock and strobe values into a range the driver can hold. Each fit function takes
 * its record by value and returns the corrected copy, so the caller has to store the result.
 * Hopeless input is replaced as a whole, and otherwise single fields are mended in an order where
 * later steps rely on earlier ones.
 */
#include "DriverTiming.h"

#include <algorithm>

namespace DriverTiming {

namespace {

constexpr int kFirstBadClockCode = 28;
constexpr ClockWindow kFallbackClock{3, 2, 4};

constexpr int kHighestStrobeValue = 200;
constexpr StrobeTiming kFallbackStrobe{20, 8, 12, 10};
constexpr int kShortestLatchWidth = 10;
constexpr int kReplacedStrobeStart = 1;
constexpr int kReplacedStrobeEnd = 5;

} // namespace

bool isClockCode(int code)
{
    return code < kFirstBadClockCode;
}

ClockWindow centredClockWindow(int code)
{
    // Code 3 has a cycle of 7 and a middle of 3, so its window is 2 to 4, the same as the
    // fallback.
    const int middle = cycleOf(code) / 2;
    return {code, middle - 1, middle + 1};
}

ClockWindow fitClockWindow(ClockWindow window)
{
    if (!isClockCode(window.code))
        return kFallbackClock;
    const ClockWindow centred = centredClockWindow(window.code);
    const int cycle = cycleOf(window.code);
    // Start and end are judged separately: with code 3, start 7 becomes 2 while end 6 stays.
    if (window.start >= cycle)
        window.start = centred.start;
    if (window.end >= cycle)
        window.end = centred.end;
    return window;
}

StrobeTiming fitStrobeTiming(StrobeTiming timing)
{
    if (std::max({timing.width, timing.start, timing.end, timing.breakTime}) > kHighestStrobeValue)
        return kFallbackStrobe;
    // Widened first, so that the replacement strobe of 1 to 5 fits inside the latch.
    timing.width = std::max(timing.width, kShortestLatchWidth);
    if (timing.end + 1 > timing.width || timing.start > timing.end) {
        timing.end = kReplacedStrobeEnd;
        timing.start = kReplacedStrobeStart;
    }
    if (timing.breakTime >= timing.width)
        timing.breakTime = timing.width - 1;
    // Has to follow the clamp above to win over it: width 10, start 9 and break 12 give 9 there
    // and 10 here.
    if (timing.breakTime <= timing.start)
        timing.breakTime = timing.start + 1;
    return timing;
}

} // namespace DriverTiming
