/*
 * Gives each visited act its own short-lived ActContentsList, which carries the new rectangle and
 * the current screen size to the act's windows.
 */
#include "ActsList.h"

#include "ActContentsList.h"
#include "playback/Act.h"

ActsList::ActsList(const QRect& newRect, const QSize& currentScreen) : newRect_(newRect), currentScreen_(currentScreen)
{
}

bool ActsList::visit(Act* act)
{
    ActContentsList windows(newRect_, currentScreen_);
    act->forEach(windows);
    return false;
}
