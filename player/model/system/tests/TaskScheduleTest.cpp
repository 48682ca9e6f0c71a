/*
 * Checks when a timed task comes due and when its play window is over, against fixed local times
 * in a Central European zone. Small builders take a task by value and return it changed, so they
 * nest inside table rows, and each table feeds one parameterised suite. The first suite makes a
 * single call of TaskSchedule::checkDue and compares both its result and the armed state it
 * leaves. Two more call it again and again on one task while a ManualClock advances, so what one
 * check leaves in the task decides the next. The last asks TaskSchedule::playIsOver about single
 * moments.
 */
#include "ManualClock.h"
#include "records/timingtask_data.h"
#include "system/TaskSchedule.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Central European time with its summer time: local time differs from UTC and
// moves within the year, so a check that ignored local time would show. Set
// before the tables below are built (statics of one file start in order).
bool fixLocalZone()
{
    // The sign in a POSIX zone string is reversed: CET-1 is one hour ahead of UTC. Summer time
    // runs from the last Sunday of March to the last Sunday of October, when 03:00 becomes 02:00
    // again.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    return true;
}
// Exists for its initializer, which must stay above the time constants: they call mktime while the
// statics start, and would otherwise be built in the machine's own zone.
const bool zoneFixed = fixLocalZone();

int64_t at(int year, int month, int day, int hour, int minute, int second)
{
    std::tm parts{};
    // tm counts years from 1900 and months from 0, so December 2026 becomes 126 and 11.
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // Lets mktime work out whether summer time applies. With 0 here, 08:00 on 2040-06-01 would be
    // taken as winter time and come out an hour late, as 09:00 local.
    parts.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&parts));
}

// Equal start and end times make a task with no length of its own: the tables expect checkDue to
// accept the start second and the two after it, while playIsOver treats the same task as lasting
// the whole day.
timingtask_data daily(int64_t start, bool armed = true)
{
    timingtask_data task;
    task.current_status = armed;
    task.starttime = start;
    task.endtime = start;
    return task;
}

// Start and end carry two limits at once, the first and last day and the daily opening hours. With
// 10 December 09:00 to 20 December 17:00, 17:00:01 on the 14th is outside although the date is
// within the range.
timingtask_data dateRange(int64_t start, int64_t end, bool armed = true)
{
    timingtask_data task = daily(start, armed);
    task.datelimited = true;
    task.endtime = end;
    return task;
}

// An empty list still switches the weekly limit on, which gives a task that is due on no day.
timingtask_data onDays(timingtask_data task, std::vector<int> days)
{
    task.weeklylimited = true;
    for (int day : days)
        task.weekdayflag[day] = true;
    return task;
}

// The day is a decimal number made of year, month and day: 20261214 is 14 December 2026.
timingtask_data firedOn(timingtask_data task, int32_t day)
{
    task.firedDay = day;
    return task;
}

// The values index weekdayflag, so Sunday must stay 0 and the order must not change.
enum Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct DueCase {
    std::string name;
    timingtask_data task;
    int64_t now;
    bool due;
    bool armedAfter;
};

// 2026-12-14 is a Monday, 2040-06-01 a Friday in summer time.
const int64_t kEight = at(2026, 12, 14, 8, 0, 0);
const int64_t kRangeStart = at(2026, 12, 10, 9, 0, 0);
const int64_t kRangeEnd = at(2026, 12, 20, 17, 0, 0);
// A Sunday. The three seconds of this window are 23:59:59, 00:00:00 and 00:00:01, so two of them
// fall on Monday the 14th.
const int64_t kLate = at(2026, 12, 13, 23, 59, 59);
const int64_t kNightStart = at(2026, 12, 10, 22, 0, 0);
const int64_t kNightEnd = at(2026, 12, 20, 2, 0, 0);

std::vector<DueCase> dueCases()
{
    // Firing disarms a task. A disarmed daily task stays so inside its window and is armed again
    // from the third second after the start, but a date range stays disarmed after its hours. A
    // recorded firing day blocks a task even while armed, and it is the day the window opened: at
    // kLate + 2 the date is the 14th, yet 20261213 still blocks. The daily task set in winter and
    // checked in June 2040 shows that local clock times are compared, not distances in seconds.
    return {
        {"daily_at_start", daily(kEight), kEight, true, false},
        {"daily_two_seconds_in", daily(kEight), kEight + 2, true, false},
        {"daily_three_seconds_in", daily(kEight), kEight + 3, false, true},
        {"daily_just_before", daily(kEight), kEight - 1, false, true},
        {"daily_other_day_same_time", daily(kEight), kEight + 5 * 86400, true, false},
        {"disarmed_inside_window_stays", daily(kEight, false), kEight + 2, false, false},
        {"disarmed_rearmed_three_seconds_after", daily(kEight, false), kEight + 3, false, true},
        {"disarmed_before_start_stays", daily(kEight, false), kEight - 3600, false, false},
        {"armed_but_fired_that_day", firedOn(daily(kEight), 20261214), kEight + 1, false, true},
        {"armed_fired_the_day_before", firedOn(daily(kEight), 20261213), kEight + 1, true, false},
        {"midnight_daily_fired_in_that_window", firedOn(daily(kLate), 20261213), kLate + 2, false, true},
        {"weekday_flag_set", onDays(daily(kEight), {Monday}), kEight, true, false},
        {"weekday_flag_clear", onDays(daily(kEight), {Sunday, Tuesday}), kEight, false, true},
        {"weekday_none_flagged", onDays(daily(kEight), {}), kEight, false, true},
        {"range_inside_window", dateRange(kRangeStart, kRangeEnd), at(2026, 12, 14, 12, 0, 0), true, false},
        {"range_window_last_second", dateRange(kRangeStart, kRangeEnd), at(2026, 12, 14, 17, 0, 0), true, false},
        {"range_after_window", dateRange(kRangeStart, kRangeEnd), at(2026, 12, 14, 17, 0, 1), false, true},
        {"range_before_first_day", dateRange(kRangeStart, kRangeEnd), at(2026, 12, 9, 12, 0, 0), false, true},
        {"range_after_last_day", dateRange(kRangeStart, kRangeEnd), at(2026, 12, 21, 12, 0, 0), false, true},
        {"range_disarmed_stays", dateRange(kRangeStart, kRangeEnd, false), at(2026, 12, 14, 18, 0, 0), false, false},
        {"range_on_weekday", onDays(dateRange(kRangeStart, kRangeEnd), {Monday}), at(2026, 12, 14, 12, 0, 0), true,
         false},
        {"midnight_daily_fires_after_twelve", daily(kLate), kLate + 2, true, false},
        {"midnight_daily_rearmed_next_day", daily(kLate, false), kLate + 3, false, true},
        {"midnight_daily_not_rearmed_inside", daily(kLate, false), kLate + 1, false, false},
        {"midnight_range_after_twelve", dateRange(kNightStart, kNightEnd), at(2026, 12, 14, 1, 0, 0), true, false},
        {"midnight_range_before_twelve", dateRange(kNightStart, kNightEnd), at(2026, 12, 14, 23, 0, 0), true, false},
        {"midnight_range_midday", dateRange(kNightStart, kNightEnd), at(2026, 12, 14, 12, 0, 0), false, true},
        {"after_2038_daily", daily(at(2040, 6, 1, 8, 0, 0)), at(2040, 6, 3, 8, 0, 1), true, false},
        {"after_2038_daily_set_in_winter", daily(kEight), at(2040, 6, 3, 8, 0, 1), true, false},
        {"after_2038_range", dateRange(at(2039, 1, 1, 9, 0, 0), at(2039, 12, 31, 17, 0, 0)),
         at(2039, 7, 4, 10, 0, 0), true, false},
        {"after_2038_range_over", dateRange(at(2039, 1, 1, 9, 0, 0), at(2039, 12, 31, 17, 0, 0)),
         at(2040, 1, 2, 10, 0, 0), false, true},
        {"after_2038_weekday", onDays(daily(at(2040, 6, 1, 8, 0, 0)), {Friday}), at(2040, 6, 8, 8, 0, 0), true, false},
        {"after_2038_weekday_clear", onDays(daily(at(2040, 6, 1, 8, 0, 0)), {Friday}), at(2040, 6, 9, 8, 0, 0), false,
         true},
    };
}

class DueCheck : public ::testing::TestWithParam<DueCase> {};

TEST_P(DueCheck, GivesDueAndArmedState)
{
    // A copy, because the parameter is const and checkDue changes the task's armed state.
    DueCase c = GetParam();
    EXPECT_EQ(TaskSchedule::checkDue(c.task, c.now), c.due);
    EXPECT_EQ(c.task.current_status, c.armedAfter);
}

// The row names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, DueCheck, ::testing::ValuesIn(dueCases()),
                         [](const auto& info) { return info.param.name; });

struct RunCase {
    std::string name;
    timingtask_data task;
    int64_t from;
    int64_t hours;
    std::vector<int64_t> firstSecondsOfFiring; // each fire falls in [t, t + 2]
};

std::vector<RunCase> runCases()
{
    // The hours are chosen to pass several openings: 50 hours from 07:59 reach 09:59 two days
    // later, past three starts at 08:00. The date range also opens on the 15th and 16th within its
    // 72 hours, but fires once because it is not armed again.
    return {
        {"daily_once_a_day", daily(kEight), kEight - 60, 50, {kEight, kEight + 86400, kEight + 2 * 86400}},
        {"across_midnight", daily(kLate), kLate - 60, 49, {kLate, kLate + 86400, kLate + 2 * 86400}},
        {"after_2038", daily(at(2040, 6, 1, 8, 0, 0)), at(2040, 6, 1, 7, 0, 0), 26,
         {at(2040, 6, 1, 8, 0, 0), at(2040, 6, 2, 8, 0, 0)}},
        {"date_range_once", dateRange(kRangeStart, kRangeEnd), at(2026, 12, 14, 8, 0, 0), 72,
         {at(2026, 12, 14, 9, 0, 0)}},
        {"no_day_flagged_never", onDays(daily(kEight), {}), kEight - 60, 50, {}},
    };
}

class DueCheckOverTime : public ::testing::TestWithParam<RunCase> {};

// Checks every 800 ms, as the command timer does, on a manual clock.
TEST_P(DueCheckOverTime, FiresOncePerWindow)
{
    RunCase c = GetParam();
    ManualClock clock(c.from);
    std::vector<int64_t> fired;
    // A three-second window gets three or four checks at this step, so a task that did not
    // remember its firing would be counted more than once.
    for (int64_t elapsed = 0; elapsed <= c.hours * 3600 * 1000; elapsed += 800) {
        if (TaskSchedule::checkDue(c.task, clock.calendarSeconds()))
            fired.push_back(clock.calendarSeconds());
        clock.advance(800);
    }
    // Stops the test on a wrong count, since the loop below indexes the expected list by the
    // firings found.
    ASSERT_EQ(fired.size(), c.firstSecondsOfFiring.size());
    for (size_t i = 0; i < fired.size(); ++i) {
        EXPECT_GE(fired[i], c.firstSecondsOfFiring[i]);
        EXPECT_LE(fired[i], c.firstSecondsOfFiring[i] + 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DueCheckOverTime, ::testing::ValuesIn(runCases()),
                         [](const auto& info) { return info.param.name; });

// The wall clock moves once while the task is checked every 800 ms.
struct ClockMoveCase {
    std::string name;
    timingtask_data task;
    int64_t from;
    // Must be a multiple of 4: the move waits for an exact match with a step of 800 ms, and 120 s
    // is step 150, whereas 121 s would match none.
    int64_t movesAfterS; // of checking
    int64_t movesByS;
    int64_t hours;
    size_t fires;
};

std::vector<ClockMoveCase> clockMoveCases()
{
    // In the first row the task fires at 23:00, the clock goes from 23:01 back to 22:01 and passes
    // 23:00 again without a second firing; the next evening brings the total to 2. When summer
    // time ends, 02:30 comes twice in one night and still counts once.
    return {
        {"put_back_an_hour_after_firing", daily(at(2026, 12, 31, 23, 0, 0)), at(2026, 12, 31, 22, 59, 0), 120, -3600, 26,
         2},
        {"put_back_across_midnight", daily(at(2027, 1, 1, 0, 0, 30)), at(2027, 1, 1, 0, 0, 0), 120, -3600, 26, 2},
        {"summer_time_ends", daily(at(2026, 10, 25, 2, 30, 0)), at(2026, 10, 25, 1, 0, 0), 0, 0, 3, 1},
        {"put_forward_over_the_window", daily(at(2026, 12, 31, 23, 0, 0)), at(2026, 12, 31, 22, 0, 0), 60, 7200, 24,
         1}, // the window jumped over is not made up for
        // A Monday-only window that opens at 23:59:59 runs past midnight: its part
        // past Sunday's midnight is Sunday's, its part past Monday's is Monday's.
        {"monday_only_past_sunday_midnight", onDays(daily(kLate), {Monday}), at(2026, 12, 13, 23, 59, 0),
         0, 0, 1, 0},
        {"monday_only_past_monday_midnight", onDays(daily(kLate), {Monday}), at(2026, 12, 14, 23, 59, 0),
         0, 0, 1, 1},
        {"monday_only_from_sunday_night_to_tuesday", onDays(daily(kLate), {Monday}),
         at(2026, 12, 13, 23, 59, 0), 0, 0, 25, 1},
    };
}

class DueCheckUnderAMovedClock : public ::testing::TestWithParam<ClockMoveCase> {};

TEST_P(DueCheckUnderAMovedClock, FiresAtMostOnceADay)
{
    ClockMoveCase c = GetParam();
    ManualClock clock(c.from);
    std::tm startParts{};
    const std::time_t taskStart = static_cast<std::time_t>(c.task.starttime);
    localtime_r(&taskStart, &startParts);
    std::vector<int64_t> fired;
    for (int64_t elapsed = 0; elapsed <= c.hours * 3600 * 1000; elapsed += 800) {
        // The move comes before the check of the same step, so that check already sees the new
        // time.
        if (elapsed == c.movesAfterS * 1000) // a whole number of checks
            clock.setCalendarSeconds(clock.calendarSeconds() + c.movesByS);
        if (TaskSchedule::checkDue(c.task, clock.calendarSeconds()))
            fired.push_back(clock.calendarSeconds());
        clock.advance(800);
    }
    EXPECT_EQ(fired.size(), c.fires);
    for (int64_t second : fired) {
        const std::time_t t = static_cast<std::time_t>(second);
        std::tm parts{};
        localtime_r(&t, &parts);
        // Compares times of day without the date, as the clock may have moved. A firing at
        // 00:00:00 for a 23:59:59 start would give -86399 and fail, but steps shorter than a
        // second always reach the opening second first.
        const int intoWindow = (parts.tm_hour - startParts.tm_hour) * 3600 + (parts.tm_min - startParts.tm_min) * 60
            + parts.tm_sec - startParts.tm_sec;
        EXPECT_GE(intoWindow, 0) << second;
        EXPECT_LE(intoWindow, 2) << second;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DueCheckUnderAMovedClock, ::testing::ValuesIn(clockMoveCases()),
                         [](const auto& info) { return info.param.name; });

struct OverCase {
    std::string name;
    timingtask_data task;
    int64_t now;
    bool over;
};

// Without the date limit only the times of day count, so a window built on the 14th also holds on
// the 15th.
timingtask_data window(int64_t start, int64_t end)
{
    timingtask_data task = daily(start);
    task.endtime = end;
    return task;
}

timingtask_data ofKind(timingtask_data task, int32_t endMode)
{
    task.extend_data.endMode = endMode;
    return task;
}

std::vector<OverCase> overCases()
{
    // Both kinds of window are tried on either side of their end, including 22:00 to 02:00, which
    // is still open at 01:00 and over at 03:00. An end mode of 3 is over even at noon, inside the
    // hours, and so is a day that is not flagged.
    const int64_t five = at(2026, 12, 14, 17, 0, 0);
    return {
        {"inside_play_window", window(kEight, five), at(2026, 12, 15, 12, 0, 0), false},
        {"after_play_window", window(kEight, five), at(2026, 12, 15, 17, 0, 1), true},
        {"before_play_window", window(kEight, five), at(2026, 12, 15, 7, 59, 59), true},
        {"window_past_midnight_inside", window(kNightStart, kNightEnd), at(2026, 12, 15, 1, 0, 0), false},
        {"window_past_midnight_over", window(kNightStart, kNightEnd), at(2026, 12, 15, 3, 0, 0), true},
        {"equal_times_whole_day", daily(kEight), at(2026, 12, 15, 3, 0, 0), false},
        {"date_range_ended", dateRange(kRangeStart, kRangeEnd), at(2026, 12, 20, 17, 0, 1), true},
        {"week_day_not_flagged", onDays(window(kEight, five), {Sunday}), at(2026, 12, 14, 12, 0, 0), true},
        {"count_kind_is_over", ofKind(window(kEight, five), 3), at(2026, 12, 14, 12, 0, 0), true},
        {"after_2038_inside", window(at(2040, 6, 1, 8, 0, 0), at(2040, 6, 1, 17, 0, 0)), at(2041, 1, 1, 9, 0, 0),
         false},
    };
}

class PlayOver : public ::testing::TestWithParam<OverCase> {};

TEST_P(PlayOver, FollowsThePlayWindow)
{
    const OverCase& c = GetParam();
    EXPECT_EQ(TaskSchedule::playIsOver(c.task, c.now), c.over);
}

INSTANTIATE_TEST_SUITE_P(Table, PlayOver, ::testing::ValuesIn(overCases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
