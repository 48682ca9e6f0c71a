#pragma once

#include <string>

class ColorLedScreen;
class QObject;
struct LEDScreenData;

// A copy of one screen that dialogs and the layout writer pass by value. Texts are UTF-8.
struct LedScreenInfo {
    int screenId = 0;
    int width = 0;
    int height = 0;
    int startX = 0;
    int startY = 0;
    int direction = 0;
    std::string paraSavePath;
    std::string BackPixPath;
    std::string ledName;
};

LedScreenInfo toLedScreenInfo(const ColorLedScreen& screen);
// A screen of the program model; it has no parameter file.
LedScreenInfo toLedScreenInfo(const LEDScreenData& screen);
// A new screen with its initial values, then the record's through the setters, so
// an empty name or path and a size of 0 or less keep the initial ones.
ColorLedScreen* newColorLedScreen(const LedScreenInfo& info, QObject* parent);
