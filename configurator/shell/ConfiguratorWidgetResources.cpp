/*
 * Registers the widgets resource from a global function, as Q_INIT_RESOURCE requires.
 */
#include "ConfiguratorWidgetResources.h"

#include <QtGlobal>

void initConfiguratorWidgetResources()
{
    Q_INIT_RESOURCE(widgets);
}
