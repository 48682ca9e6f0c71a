#pragma once

#include "records/WindowDataBackGroundEffect.h"

#include <QMetaType>

// The background animation dialogs hand their records over by value under this type's own name.
Q_DECLARE_METATYPE(WindowDataBackGroundEffect)

// Registers "WindowDataBackGroundEffect" with the meta-type system; cheap after the first call.
void registerBackgroundEffectMetaType();
