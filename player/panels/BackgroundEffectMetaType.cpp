/*
 * Registers the record type by name once, using a function-local static.
 */
#include "BackgroundEffectMetaType.h"

void registerBackgroundEffectMetaType()
{
    static const int id = qRegisterMetaType<WindowDataBackGroundEffect>("WindowDataBackGroundEffect");
    (void)id;
}
