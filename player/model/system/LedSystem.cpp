#include "system/LedSystem.h"

#include "playback/DisplayDevice.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

LedSystem::LedSystem(const QString& configPath, const QString& defaultsPath) : configPath_(configPath)
{
    setSystemRoot(this);
    // A missing or unreadable file leaves the defaults.
    configUnreadable_ =
        !config_.loadOrDefaults(configPath_, defaultsPath, &configReadError_) && QFileInfo::exists(configPath_);
}

LedSystem::~LedSystem()
{
    // Nothing may read the configuration on the engine's thread once it is gone.
    shutdown();
    // The owner saves at its exit, where a failure can be shown; the end saves only
    // for an owner that did not.
    QString error;
    if (configUnreadable_)
        qWarning() << "Settings not saved: the file" << configPath_ << "could not be read at the start and is kept";
    else if (!savedByOwner_ && !saveConfig(&error))
        qWarning() << "Settings not saved to" << configPath_ << ":" << error;
    if (systemRoot() == this)
        setSystemRoot(nullptr);
}

bool LedSystem::saveConfig(QString* error)
{
    if (configUnreadable_)
        return false;
    savedByOwner_ = true;
    // The user's configuration folder may not be there yet.
    QDir().mkpath(QFileInfo(configPath_).absolutePath());
    return config_.save(configPath_, error);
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
