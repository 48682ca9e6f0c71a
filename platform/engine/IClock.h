#pragma once

#include <cstdint>

// Time as the runtime objects see it: a monotonic tick in milliseconds for frame
// periods and steps, and calendar time in whole seconds for play times and timed
// tasks. Injectable so tests can drive time without sleeping.
class IClock {
public:
    virtual ~IClock() = default;
    virtual int64_t tickMs() const = 0;
    virtual int64_t calendarSeconds() const = 0;
};
