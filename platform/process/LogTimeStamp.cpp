#include "LogTimeStamp.h"

namespace process {

namespace {

constexpr long kSecondsADay = 24 * 60 * 60;

struct CivilDate {
    long year;
    long month;
    long day;
};

// The date of the day so many days after 1970-01-01, in the Gregorian calendar,
// by integer arithmetic alone (Howard Hinnant's civil_from_days). Its years start
// on 1 March, so that the leap day ends them, in eras of 400 years.
CivilDate civilFromDays(long days)
{
    days += 719468; // 1970-01-01 counted from 0000-03-01
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long monthFromMarch = (5 * dayOfYear + 2) / 153;
    const long month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    return {era * 400 + yearOfEra + (month <= 2 ? 1 : 0), month, dayOfYear - (153 * monthFromMarch + 2) / 5 + 1};
}

timespec now()
{
    timespec time{};
    ::clock_gettime(CLOCK_REALTIME, &time);
    return time;
}

} // namespace

LogTimeStamp::LogTimeStamp(int offsetFromUtc)
    : LogTimeStamp(now(), offsetFromUtc)
{
}

LogTimeStamp::LogTimeStamp(const timespec& utc, int offsetFromUtc)
{
    const long seconds = long(utc.tv_sec) + offsetFromUtc;
    const long days = seconds / kSecondsADay - (seconds % kSecondsADay < 0 ? 1 : 0);
    const long ofDay = seconds - days * kSecondsADay;
    const CivilDate date = civilFromDays(days);
    const struct {
        long value;
        int digits;
        char after;
    } fields[] = {{date.year, 4, '-'},    {date.month, 2, '-'},      {date.day, 2, ' '},
                  {ofDay / 3600, 2, ':'}, {ofDay / 60 % 60, 2, ':'}, {ofDay % 60, 2, '.'},
                  {utc.tv_nsec / 1000000, 3, '\0'}};
    char* out = text_;
    for (const auto& field : fields) {
        long value = field.value;
        for (int i = field.digits - 1; i >= 0; --i, value /= 10)
            out[i] = static_cast<char>('0' + value % 10);
        out += field.digits;
        *out++ = field.after;
    }
}

} // namespace process
