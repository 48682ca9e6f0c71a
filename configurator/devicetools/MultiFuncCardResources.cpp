/*
 * Runs Qt's registration of the devicetools resource, outside any namespace as Q_INIT_RESOURCE
 * requires.
 */
#include "MultiFuncCardResources.h"

#include <QtGlobal>

void initMultiFuncCardResources()
{
    Q_INIT_RESOURCE(devicetools);
}
