#pragma once

#include "records/timingtask_data.h"
#include "runtime/LedBase.h"

// One timed command of the command timer. Never registered with the engine.
class TimingTask : public LedBase<TimingTask>, public timingtask_data {
public:
    TimingTask() = default;

private:
    friend class LedBase<TimingTask>;
    ~TimingTask() override = default;
};
