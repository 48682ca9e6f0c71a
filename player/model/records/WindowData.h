/*
 * Describes one window of a program: its place, border, background and play settings, plus the
 * background effects it owns by value. A fresh object carries the defaults, and serialize
 * overwrites those that the archive has a value for.
 */
#pragma once

#include "archive/ILedFile.h"
#include "records/WindowDataBackGroundEffect.h"

#include <string>
#include <vector>

// The record of one window. type is the editor's item kind: 7 file window, 8 top
// file window, 34 to 37 the text windows.
struct WindowData {
    std::string uid;
    int type = 0;
    bool isTopWindow = false;
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int LeftBorder = 0;
    int TopBorder = 0;
    bool bBackBorder = false;
    int BorderType = 0;
    int BorderStyle_ = 0;
    // A non-zero default also decides what a file without this element loads as.
    int BorderWidth = 5;
    int BorderHeight = 5;
    int BorderColor = 0xFF11FF;
    std::string strBorderPath;
    int BorderSpeed = 0;
    int Transparency = 0;
    bool Maximize = false;
    bool IsTransparent = false;
    std::string BackImgPath;
    bool BackStretch = false;
    int PlayMode = 0;
    int BackColor = 0;
    int PlayTime = 0;
    int PlayCount = 0;
    bool LockPosition = false;
    int Level = 0;
    bool bGlobal = false;
    bool bTemplet = false;
    int winType = 0;
    bool bBackGround = false;
    // The one flag here that starts as true, so a file that lacks it loads with it on.
    bool bBackColorEnable = true;
    int BackGroundSpeed = 5;
    std::vector<WindowDataBackGroundEffect> GroundEffectList;
    int orbWidth = 0;
    int orbHeight = 0;
    std::string orbUid;
    std::string orbName;

    int serialize(ILedFile& archive, bool save);
};
