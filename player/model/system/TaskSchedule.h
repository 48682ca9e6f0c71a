#pragma once

#include <cstdint>

struct timingtask_data;

// When a timed task falls due, and how long the timed program it started plays.
// Times are calendar seconds (64-bit, so dates after 2038 work), read in local time.
namespace TaskSchedule {

// The end mode of a task that starts a timed program.
constexpr int kTimedPlay = 0;

// Inside the task's date range and week days (when limited) and its window.
bool withinDueWindow(const timingtask_data& task, int64_t now);

// The due check, run on every 800 ms tick. An armed task is due inside its window:
// from its start time of day to its end time of day when date-limited, else for
// the three seconds from its start time of day; a window may run past midnight.
// A due task is disarmed. A disarmed daily task is armed again once its window has
// passed, so it fires once a day. A date-limited task stays disarmed. A task fires
// at most once in the windows of one day, however the clock is set back.
bool checkDue(timingtask_data& task, int64_t now);

// Whether a timed program started by this task has had its time: it plays from the
// task's start time of day to its end time of day (past midnight when the end comes
// first; equal times mean the whole day), within the task's date range and week
// days when those are limited. A task of another kind than a timed play is over.
bool playIsOver(const timingtask_data& task, int64_t now);

} // namespace TaskSchedule
