/*
 * Describes one screen by its identity, position, size and display options; a fresh record is 1024
 * by 128 at position 0, 0, with an empty uid and name.
 */
#pragma once

#include "archive/ILedFile.h"

#include <string>

// The record of one screen.
struct LEDScreenData {
    std::string uid;
    int containerX = 0;
    int containerY = 0;
    bool backuped = false;
    int screenId = 0;
    int screenWidth = 1024;
    int screenHeight = 128;
    int screenStartX = 0;
    int screenStartY = 0;
    int screenDirection = 0;
    std::string BackPixPath;
    bool screenIsMove = false;
    bool topScreen = false;
    std::string name;
    int backcolor = 0;
    int SendMode = 0;
    int type = 38;

    int serialize(ILedFile& archive, bool save);
};
