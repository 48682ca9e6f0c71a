/*
 * Writes stacking levels into an act's windows in one walk; three windows renumbered from start 4
 * get 3, 2, 1.
 */
#include "WindowLevels.h"

#include "playback/Act.h"
#include "playback/ActContent.h"
#include "runtime/ElementWalk.h"

void setWindowLevels(Act& act, int start)
{
    int level = start;
    forEachIn<ActContent>(act, [&level](ActContent* window) { window->data().Level = --level; });
}

void renumberWindowLevels(Act& act)
{
    setWindowLevels(act, act.count() + 1);
}
