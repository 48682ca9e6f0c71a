#pragma once

#include <ctime>

namespace ipc {

// The absolute CLOCK_REALTIME time ms milliseconds from now (negative counts as 0),
// the form the timed POSIX waits take.
timespec realtimeDeadline(int ms);

} // namespace ipc
