#pragma once

#include "archive/ILedFile.h"
#include "records/timingtask_data.h"

#include <vector>

// The timed plays of a program.
struct timingtask_list {
    bool vaild_flag = false; // when clear no task starts the program
    int task_sum = 0;
    std::vector<timingtask_data> tasks;

    int serialize(ILedFile& archive, bool save);
};

inline bool operator==(const timingtask_list& a, const timingtask_list& b)
{
    return a.vaild_flag == b.vaild_flag && a.task_sum == b.task_sum && a.tasks == b.tasks;
}

inline bool operator!=(const timingtask_list& a, const timingtask_list& b)
{
    return !(a == b);
}
