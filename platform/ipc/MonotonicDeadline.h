#pragma once

#include <ctime>

namespace ipc {

// The absolute CLOCK_MONOTONIC time ms milliseconds from now (negative counts as 0),
// for the clock-taking POSIX waits, so a change of the wall clock neither stretches
// nor cuts a wait.
timespec monotonicDeadline(int ms);

} // namespace ipc
