#pragma once

#include "playback/IPickPixmap.h"
#include "runtime/CThreadLock.h"

#include <vector>

class DisplayDevice;

// Takes over the picture of chosen screens: an attached screen pauses its acts and
// draws what this object picks instead, until it is detached.
class SpotsManager : public IPickPixmap {
public:
    SpotsManager() = default;
    SpotsManager(const SpotsManager&) = delete;
    SpotsManager& operator=(const SpotsManager&) = delete;

    virtual void attachDevice(DisplayDevice* screen);
    // The given screen, or every attached one for none, gets its acts back.
    virtual void detachDevice(DisplayDevice* screen = nullptr);
    // The screen attached first; null when none is.
    DisplayDevice* firstAttached();
    bool isAttached(DisplayDevice* screen);

protected:
    ~SpotsManager() override = default;

private:
    // The screens taken over; they are not owned.
    std::vector<DisplayDevice*> screens_;
    CThreadLock lock_;
};
