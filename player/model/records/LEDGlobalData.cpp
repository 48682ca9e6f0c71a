/*
 * Gives the global settings their run-time default and moves them to or from an archive. One field
 * list serves loading and saving, with the recording settings nested inside it. LedSysConfig wraps
 * this element in its own.
 */
#include "records/LEDGlobalData.h"

#include "archive/DataFolder.h"
#include "archive/RecordStream.h"

// The play-log folder depends on the data folder, which is asked for at run time; the other
// defaults are set in the header or by RECORD_INFO's constructor.
LEDGlobalData::LEDGlobalData() : mplayerlogpath(dataFolderPath() + QStringLiteral("/zuvudovod")) {}

int LEDGlobalData::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    s.begin("LEDGlobalData");
    s.field("Language", Language);
    s.field("Skin", Skin);
    s.field("LoadPath", LoadPath);
    s.field("SendMode", SendMode);
    s.field("AutoStart", AutoStart);
    s.field("CrashAutoStart", CrashAutoStart);
    s.field("NeedToSavePro", NeedToSavePro);
    s.field("AutoPlay", AutoPlay);
    s.field("AutoStartDays", AutoStartDays);
    s.field("backup", backup);
    s.field("backupInterval", backupInterval);
    s.field("OnTimeReStart", OnTimeReStart);
    s.field("OnTimeStart", OnTimeStart);
    s.field("OnTimeExit", OnTimeExit);
    s.field("RestartTime", RestartTime);
    s.field("StartTime", StartTime);
    s.field("ExitTime", ExitTime);
    s.field("ScreenIDPlayPath", ScreenIDPlayPath);
    s.field("USBPlay", USBPlay);
    s.field("copyAct", copyAct);
    s.field("copyPath", copyPath);
    s.field("topMost", topMost);
    s.field("hideScreen", hideScreen);
    s.field("beyondScreen", beyondScreen);
    s.field("AllowDrag", AllowDrag);
    s.field("SavePosition", SavePosition);
    s.field("changeSize", changeSize);
    s.field("AutoMin", AutoMin);
    s.field("hideMouse", hideMouse);
    s.field("normalMinimize", normalMinimize);
    // The recording settings open their own RECORD_INFO element on the same archive, between
    // normalMinimize and mFrequency; the outer record then carries on.
    recordInfo.serialize(archive, save);
    s.field("mFrequency", mFrequency);
    s.field("mplayerlogpath", mplayerlogpath);
    // Only this field carries FlagLast, so further settings belong above it.
    s.field("mEnblelayerlog", mEnblelayerlog, ILedFile::FlagLast);
    return s.result();
}
