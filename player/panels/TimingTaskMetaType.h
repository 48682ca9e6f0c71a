#pragma once

#include "records/timingtask_data.h"

#include <QMetaType>

// A table row of timed commands carries its record under this type's own name.
Q_DECLARE_METATYPE(timingtask_data*)
// A play-time task row keeps a copy of its record.
Q_DECLARE_METATYPE(timingtask_data)

// Registers "timingtask_data*" with the meta-type system; cheap after the first call.
void registerTimingTaskMetaType();
