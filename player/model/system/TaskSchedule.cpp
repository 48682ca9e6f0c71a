#include "system/TaskSchedule.h"

#include "records/timingtask_data.h"

#include <ctime>

namespace {

constexpr int64_t kDay = 24 * 3600;
// A daily task's window: its start second and the two after it.
constexpr int64_t kDailyWindow = 2;

struct LocalTime {
    int64_t secondOfDay;
    int weekday; // 0 Sunday
    int32_t day; // yyyymmdd
};

LocalTime localTime(int64_t calendarSeconds)
{
    const std::time_t t = static_cast<std::time_t>(calendarSeconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    return {parts.tm_hour * 3600 + parts.tm_min * 60 + parts.tm_sec, parts.tm_wday,
            (parts.tm_year + 1900) * 10000 + (parts.tm_mon + 1) * 100 + parts.tm_mday};
}

int64_t secondOfDay(int64_t calendarSeconds)
{
    return localTime(calendarSeconds).secondOfDay;
}

// first..last within one day; last < first wraps past midnight.
bool inWindow(int64_t second, int64_t first, int64_t last)
{
    return first <= last ? second >= first && second <= last : second >= first || second <= last;
}

int64_t windowEnd(const timingtask_data& task)
{
    const int64_t first = secondOfDay(task.starttime);
    return task.datelimited ? secondOfDay(task.endtime) : (first + kDailyWindow) % kDay;
}

// From three seconds after the start until the day ends; when those three seconds
// reach past midnight, from then on the next day until the next start.
bool pastDailyWindow(int64_t second, int64_t first)
{
    const int64_t from = first + kDailyWindow + 1;
    return from < kDay ? second >= from : inWindow(second, from - kDay, first - 1);
}

// The local time at which the window holding now opened: the day before, for the
// part of a window that runs past midnight. That day's weekday and date are the
// window's, so that its part past midnight is judged as the day it belongs to.
LocalTime windowOpening(const timingtask_data& task, int64_t now)
{
    const int64_t intoWindow = (secondOfDay(now) - secondOfDay(task.starttime) + kDay) % kDay;
    return localTime(now - intoWindow);
}

bool insideLimits(const timingtask_data& task, int64_t now, int weekday)
{
    if (task.datelimited && (now < task.starttime || now > task.endtime))
        return false;
    return !task.weeklylimited || task.weekdayflag[weekday];
}

} // namespace

namespace TaskSchedule {

bool withinDueWindow(const timingtask_data& task, int64_t now)
{
    return insideLimits(task, now, windowOpening(task, now).weekday)
        && inWindow(secondOfDay(now), secondOfDay(task.starttime), windowEnd(task));
}

bool checkDue(timingtask_data& task, int64_t now)
{
    if (!task.current_status) {
        if (!task.datelimited && pastDailyWindow(secondOfDay(now), secondOfDay(task.starttime)))
            task.current_status = true;
        return false;
    }
    if (!withinDueWindow(task, now))
        return false;
    const int32_t day = windowOpening(task, now).day;
    if (task.firedDay == day)
        return false;
    task.firedDay = day;
    task.current_status = false;
    return true;
}

bool playIsOver(const timingtask_data& task, int64_t now)
{
    if (task.extend_data.endMode != TaskSchedule::kTimedPlay)
        return true;
    const LocalTime local = localTime(now);
    if (!insideLimits(task, now, local.weekday))
        return true;
    const int64_t first = secondOfDay(task.starttime);
    const int64_t last = secondOfDay(task.endtime);
    return first != last && !inWindow(local.secondOfDay, first, last);
}

} // namespace TaskSchedule
