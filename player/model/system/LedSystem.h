#pragma once

#include "playback/SystemRoot.h"
#include "records/LedSysConfig.h"
#include "system/DisplayDeviceManager.h"

#include <QString>

// The root of the running player: the screen manager with the system
// configuration, read from the user's file when built (from the defaults file at
// a first start) and written back to the user's file when destroyed. A user's file
// that cannot be read leaves the defaults and is kept as it is: the end does not
// write over it.
// The one LedSystem of the process is the system root the playback objects reach.
class LedSystem final : public DisplayDeviceManager, public ISystemRoot {
public:
    explicit LedSystem(const QString& configPath = LedSysConfig::filePath(),
                       const QString& defaultsPath = LedSysConfig::defaultsFilePath());
    ~LedSystem() override;

    UIControlPanel* host() override { return DisplayDeviceManager::host(); }
    LedSysConfig& config() override { return config_; }
    // A screen plays for the audience while it plays its program; other plays are
    // the editor's previews.
    bool playsOnScreen(DisplayDevice* screen) override;

    // Sets "mFrequency", the frame period in ms; returns the previous value.
    int setFramePeriod(int ms);
    int framePeriod() const { return config_.mFrequency; }

    const QString& configPath() const { return configPath_; }
    // The user's file is there but could not be read.
    bool configUnreadable() const { return configUnreadable_; }

private:
    QString configPath_;
    LedSysConfig config_;
    bool configUnreadable_ = false;
};
