/*
 * Hands each visited non-null task to the list widget as a row.
 */
#include "TimeCmdList.h"

#include "TimingCommandWidget.h"

bool TimeCmdList::visit(TimingTask* task)
{
    if (task)
        list_.appendRow(task);
    return false;
}
