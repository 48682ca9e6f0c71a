/*
 * Default behaviour for hosts that leave these two calls alone.
 */
#include "playback/UIControlPanel.h"

#include "playback/DisplayDevice.h"

Act* UIControlPanel::chooseNextAct(DisplayDevice* screen, Act* act)
{
    // With no screen to ask, nothing follows.
    return screen ? screen->nextPlayable(true, act) : nullptr;
}

void UIControlPanel::playLogNotWritten(const QString&, const QString&) {}
