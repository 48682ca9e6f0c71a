#pragma once

#include "runtime/IElement.h"
#include "system/TimingTask.h"

class TimingCommandWidget;

// The walk over the command timer's groups that fills the list: one row per visited task.
class TimeCmdList : public IElement<TimingTask> {
public:
    explicit TimeCmdList(TimingCommandWidget& list)
        : list_(list)
    {
    }

    bool visit(TimingTask* task) override;

private:
    TimingCommandWidget& list_;
};
