#pragma once

#include "IDesktopGrab.h"

#include <memory>

class SharedMemoryDesktopGrab;

// The desktop of the primary screen (X11: the root window), grabbed into one image
// shared with the X server and reused from picture to picture.
class ScreenDesktopGrab final : public IDesktopGrab {
public:
    ScreenDesktopGrab();
    ~ScreenDesktopGrab() override;
    QImage grab(int x, int y, int width, int height) override;

private:
    std::unique_ptr<SharedMemoryDesktopGrab> m_grab;
};
