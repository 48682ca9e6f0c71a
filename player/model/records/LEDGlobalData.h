/*
 * Keeps the player-wide settings with the values a first start uses. LedSysConfig derives from
 * this struct to load and save them, and copies the whole of it when it takes over a defaults
 * file.
 */
#pragma once

#include "archive/ILedFile.h"
#include "records/RECORD_INFO.h"

#include <QString>

#include <string>

// The player's global settings. Times of day are texts of four numbers
// ("hour, minute, second, 0").
struct LEDGlobalData {
    int Language = 0;
    int Skin = 0;
    std::string LoadPath;
    int SendMode = 0;
    bool AutoStart = false;
    bool CrashAutoStart = false;
    bool NeedToSavePro = true;
    bool AutoPlay = true;
    int AutoStartDays = 0;
    bool backup = false;
    int backupInterval = 1;
    bool OnTimeReStart = false;
    bool OnTimeStart = false;
    bool OnTimeExit = false;
    std::string RestartTime = "0, 0, 0, 0";
    // By the hour, minute, second order this is 02:00:00, while the restart and exit times start
    // at midnight.
    std::string StartTime = "2, 0, 0, 0";
    std::string ExitTime = "0, 0, 0, 0";
    std::string ScreenIDPlayPath;
    bool USBPlay = false;
    bool copyAct = false;
    std::string copyPath;
    bool topMost = false;
    bool hideScreen = false;
    bool beyondScreen = true;
    bool AllowDrag = true;
    bool SavePosition = true;
    bool changeSize = false;
    bool AutoMin = true;
    bool hideMouse = false;
    bool normalMinimize = true;
    // Its own constructor fills in the recording file path.
    RECORD_INFO recordInfo;
    // At 30 ms a frame this comes to about 33 frames a second (1000 / 30).
    int mFrequency = 30;       // frame period in milliseconds
    QString mplayerlogpath;    // play-log folder
    bool mEnblelayerlog = false;

    LEDGlobalData();
    int serialize(ILedFile& archive, bool save);
};
