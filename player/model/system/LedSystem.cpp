#include "system/LedSystem.h"

#include "playback/DisplayDevice.h"

LedSystem::LedSystem(const QString& configPath) : configPath_(configPath)
{
    setSystemRoot(this);
    // A missing or unreadable file leaves the defaults.
    config_.load(configPath_);
}

LedSystem::~LedSystem()
{
    // Nothing may read the configuration on the engine's thread once it is gone.
    shutdown();
    config_.save(configPath_);
    if (systemRoot() == this)
        setSystemRoot(nullptr);
}

bool LedSystem::playsOnScreen(DisplayDevice* screen)
{
    return screen && screen->playsProgram();
}

int LedSystem::setFramePeriod(int ms)
{
    // Frame loops read the period on the engine thread (framePeriodMs).
    return __atomic_exchange_n(&config_.mFrequency, ms, __ATOMIC_RELAXED);
}
