#pragma once

#include "playback/SystemRoot.h"
#include "records/LedSysConfig.h"
#include "system/DisplayDeviceManager.h"

#include <QString>

// The root of the running player: the screen manager with the system
// configuration, read from the user's file when built (from the defaults file at
// a first start) and written back to the user's file by its owner at the exit
// (saveConfig, whose failure the owner shows), or else when destroyed. A user's
// file that cannot be read leaves the defaults and is kept as it is: no save
// writes over it.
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
    // Why it could not be opened or read ("Permission denied"); empty for a file
    // that was read and held no settings.
    const QString& configReadError() const { return configReadError_; }

    // Writes the configuration to the user's file now; false, error saying why when
    // it is not the file that could not be read, when it was not written. A save
    // made here, written or not, spares the end its own.
    bool saveConfig(QString* error);

private:
    QString configPath_;
    LedSysConfig config_;
    QString configReadError_;
    bool configUnreadable_ = false;
    bool savedByOwner_ = false;
};
