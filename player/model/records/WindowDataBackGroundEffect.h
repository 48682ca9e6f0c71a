/*
 * Plain data of one background effect, held by value in a window's list and stored as its own
 * record.
 */
#pragma once

#include "archive/ILedFile.h"

#include <string>

// One background effect of a window.
struct WindowDataBackGroundEffect {
    std::string uid;
    int BackGroundMode = 0;
    int BackGroundEffect = 0;
    std::string BackGroundGraphic;
    int BackGroundColor = 0;
    std::string BackGroundGifFilePath;
    std::string BackGroundFilePath;

    int serialize(ILedFile& archive, bool save);
};
