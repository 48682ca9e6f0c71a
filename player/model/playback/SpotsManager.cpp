/*
 * Keeps the screens taken over, in attach order and each at most once, under one lock. Attaching
 * makes this object the screen's picture source; detaching first drops the screen from the list,
 * then has it reset that source.
 */
#include "playback/SpotsManager.h"

#include "playback/DisplayDevice.h"
#include "runtime/CThreadLockHandle.h"

#include <algorithm>

void SpotsManager::attachDevice(DisplayDevice* screen)
{
    if (!screen)
        return;
    CThreadLockHandle guard(&lock_, true);
    // A repeated attach changes nothing, so one detach undoes it.
    if (std::find(screens_.begin(), screens_.end(), screen) != screens_.end())
        return;
    screen->setPickPixmap(this);
    screens_.push_back(screen);
}

void SpotsManager::detachDevice(DisplayDevice* screen)
{
    std::vector<DisplayDevice*> detached;
    {
        CThreadLockHandle guard(&lock_, true);
        // Without a given screen no entry is skipped, so the list empties; erase already yields
        // the next entry.
        for (auto it = screens_.begin(); it != screens_.end();) {
            if (screen && *it != screen) {
                ++it;
                continue;
            }
            detached.push_back(*it);
            it = screens_.erase(it);
        }
    }
    // Outside our lock: the screen takes its tree lock, under which it may be picking from us.
    for (DisplayDevice* each : detached)
        each->resetPickPixmap();
}

DisplayDevice* SpotsManager::firstAttached()
{
    CThreadLockHandle guard(&lock_, true);
    return screens_.empty() ? nullptr : screens_.front();
}

bool SpotsManager::isAttached(DisplayDevice* screen)
{
    CThreadLockHandle guard(&lock_, true);
    return std::find(screens_.begin(), screens_.end(), screen) != screens_.end();
}
