/*
 * A function-local static makes the meta-type registration run just once.
 */
#include "TimingTaskMetaType.h"

void registerTimingTaskMetaType()
{
    static const int id = qRegisterMetaType<timingtask_data*>("timingtask_data*");
    (void)id;
}
