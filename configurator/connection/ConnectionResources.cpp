/*
 * Registers the Qt resource, from global scope because Q_INIT_RESOURCE fails inside a namespace.
 */
#include "ConnectionResources.h"

#include <QtGlobal>

void initConnectionResources()
{
    Q_INIT_RESOURCE(connection);
}
