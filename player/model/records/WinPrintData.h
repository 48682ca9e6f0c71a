/*
 * Holds the settings of a desktop capture material and their defaults, with one method that both
 * stores and restores them.
 */
#pragma once

#include "records/MaterialBase.h"

// The record of a desktop capture material (type 30).
struct WinPrintData : MaterialBase {
    struct GrayLevelData {
        bool enableGray = false;
        int red = 0;
        int green = 0;
        int blue = 0;
    };

    int timeLast = 10;
    int startX = 0;
    int startY = 0;
    int width = 0;
    int height = 0;
    int zoom = 1;
    int speed = 0;
    int invert = 0;
    // Stored flat, under names such as grayLevelData.red, not as a nested record.
    GrayLevelData grayLevelData;

    WinPrintData() : MaterialBase(30, "窗口截屏") {}
    int serialize(ILedFile& archive, bool save);
};
