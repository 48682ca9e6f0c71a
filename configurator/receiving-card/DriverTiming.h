#pragma once

// The driver timing a receiving-card record must hold before it is shown or sent:
// the clock high window inside one clock cycle, and the strobe window and break
// time inside the latch width. Both the panel, when it gathers a record, and the
// advanced driver-chip dialog, when it binds one, bring the stored values into
// range with these rules. Pure functions of their arguments.
namespace DriverTiming {

// The clock cycle of a stored clock code: the code plus four steps.
constexpr int cycleOf(int code)
{
    return code + 4;
}

struct ClockWindow {
    int code;
    int start;
    int end;
};

struct StrobeTiming {
    int width;
    int start;
    int end;
    int breakTime;
};

// Whether a stored clock code has a cycle of its own; larger codes fall back.
bool isClockCode(int code);
// The window of one clock step each side of the middle of the code's cycle.
ClockWindow centredClockWindow(int code);
// An out-of-range code falls back to code 3 high from 2 to 4; otherwise an end at
// or past the cycle moves beside its middle.
ClockWindow fitClockWindow(ClockWindow window);

// Values above 200 mean the record never held a strobe window: all four fall back.
// Otherwise the latch is at least 10 wide, a strobe that leaves it or runs
// backwards becomes 1 to 5, and the break ends inside the latch but after the
// strobe starts (the latter wins, even where that reaches the latch width).
StrobeTiming fitStrobeTiming(StrobeTiming timing);

} // namespace DriverTiming
