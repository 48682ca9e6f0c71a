#pragma once

#include "IDesktopGrab.h"

// The desktop of the primary screen (X11: the root window).
class ScreenDesktopGrab final : public IDesktopGrab {
public:
    QImage grab(int x, int y, int width, int height) override;
};
