#pragma once

#include "playback/SystemRoot.h"
#include "records/LedSysConfig.h"
#include "system/DisplayDeviceManager.h"

#include <QString>

// The root of the running player: the screen manager with the system
// configuration, read from the user's file when built (from the defaults file at
// a first start) and written back to the user's file when destroyed.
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

private:
    QString configPath_;
    LedSysConfig config_;
};
