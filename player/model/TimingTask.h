#pragma once

#include "LedBase.h"
#include "timingtask_data.h"

// One timed command of the command timer. Never registered with the engine.
class TimingTask : public LedBase<TimingTask>, public timingtask_data {
public:
    TimingTask() = default;

private:
    friend class LedBase<TimingTask>;
    ~TimingTask() override = default;
};
