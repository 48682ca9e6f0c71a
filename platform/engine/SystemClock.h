#pragma once

#include "IClock.h"

// The real clocks of the machine.
class SystemClock final : public IClock {
public:
    int64_t tickMs() const override;
    int64_t calendarSeconds() const override;
    static SystemClock& instance();
};
