#pragma once

#include <QSize>

struct WindowData;

// Keeps a window inside the screen area the editor shows: a maximised window fills
// it; otherwise the first of the fitting rules that applies moves or stretches the
// window, and its remembered position x, y follows its left and top.
void fitWindowToArea(WindowData& window, const QSize& area);

// Brings a restored window back into a screen of the given size: a position below
// zero becomes zero, otherwise the size is capped by the screen and the window
// moved in from the right or bottom edge. Works on x, y, width and height.
void keepRestoredWindowOnScreen(WindowData& window, const QSize& screen);
