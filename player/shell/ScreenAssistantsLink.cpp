/*
 * Passes each call on to ScreenAssitant. The calls that use it fetch it through instance() with
 * the stored host, so no pointer is kept here that release() could leave dangling.
 */
#include "ScreenAssistantsLink.h"

#include "ScreenAssitant.h"

void ScreenAssistantsLink::loadAssistants()
{
    ScreenAssitant::instance(host_)->loadAssistants();
}

void ScreenAssistantsLink::moveAssistants(int x, int y)
{
    ScreenAssitant::instance(host_)->moveAssistants(x, y);
}

void ScreenAssistantsLink::showAssistants()
{
    ScreenAssitant::instance(host_)->showAssistants();
}

void ScreenAssistantsLink::updateAssistants()
{
    ScreenAssitant::instance(host_)->updateAssistants();
}

void ScreenAssistantsLink::setAssistantsVisible(bool visible)
{
    ScreenAssitant::instance(host_)->setAssistantsVisible(visible);
}

void ScreenAssistantsLink::release()
{
    ScreenAssitant::destroyInstance();
}
