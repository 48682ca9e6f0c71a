/*
 * Reads a local date and time as year/month/day hour:minute:second and converts it with mktime,
 * returning nothing if a field is missing or the conversion fails.
 */
#include "text/TimerDestination.h"

#include <cstdio>
#include <ctime>

std::optional<int64_t> parseDestination(const std::string& text)
{
    std::tm local{};
    const int read = std::sscanf(text.c_str(), "%4d/%2d/%2d %2d:%2d:%2d", &local.tm_year, &local.tm_mon,
                                 &local.tm_mday, &local.tm_hour, &local.tm_min, &local.tm_sec);
    if (read != 6)
        return std::nullopt;
    // tm counts years from 1900 and months from 0.
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // Lets mktime work out whether daylight saving applies.
    local.tm_isdst = -1;
    // -1 is also the second before 1970; only an untouched weekday marks a failure.
    local.tm_wday = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1) && local.tm_wday == -1)
        return std::nullopt;
    return static_cast<int64_t>(seconds);
}
