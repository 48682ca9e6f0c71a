#include "MulFuncCardRefreshTimeData.h"

#include <algorithm>

QList<PowerTaskEntry> MulFuncCardRefreshTimeData::taskList() const
{
    // A larger count would read past the record.
    const int count = std::min<int>(taskCount, kTaskCapacity);
    QList<PowerTaskEntry> list;
    for (int i = 0; i < count; ++i)
        list << tasks[i];
    return list;
}
