#pragma once

#include <ctime>

namespace process {

// The time a log line starts with, in local time to the millisecond, as the
// program log writes it: made from the clock and a known offset from UTC alone,
// with no allocation and no look-up of the time zone, so that a signal handler
// may make it too.
class LogTimeStamp {
public:
    // The form, in QDateTime's terms.
    static constexpr char kFormat[] = "yyyy-MM-dd hh:mm:ss.zzz";

    // Now, offsetFromUtc seconds ahead of UTC.
    explicit LogTimeStamp(int offsetFromUtc);
    LogTimeStamp(const timespec& utc, int offsetFromUtc);

    const char* text() const { return text_; }

private:
    char text_[sizeof kFormat];
};

} // namespace process
