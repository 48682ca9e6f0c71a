#pragma once

#include <QString>

// The picture the screen views show until a screen names its own:
// "images/meigui.png" beside the program.
QString getDefaultBackgroundPath();
