/*
 * Gives the brightness resource collection a function that callers can reference.
 */
#include "BrightnessResources.h"

#include <QtGlobal>

void initBrightnessResources()
{
    Q_INIT_RESOURCE(brightness);
}
