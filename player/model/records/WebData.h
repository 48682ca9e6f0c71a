#pragma once

#include "records/MaterialBase.h"

// The record of a web page material. Its type stays 0 until the editor adds it as
// a web page (29).
struct WebData : MaterialBase {
    int startX = 0;
    int startY = 0;
    int width = 256;
    int height = 128;
    int zoom = 1;
    std::string url = "https://www.example.org";
    // Seconds shown; the program file does not store it.
    int timeLast = 10;

    WebData() : MaterialBase(0, "") {}
    int serialize(ILedFile& archive, bool save);
};
