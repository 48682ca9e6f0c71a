/*
 * Saves or loads a program's timed plays: two plain fields, then the tasks as nested records.
 */
#include "records/timingtask_list.h"

#include "archive/RecordStream.h"

int timingtask_list::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    s.begin("timingtask_list");
    s.field("vaild_flag", vaild_flag);
    s.field("task_sum", task_sum);
    s.records("iListCount", tasks);
    s.end();
    return s.result();
}
