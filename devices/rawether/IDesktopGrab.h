#pragma once

#include <QImage>

// Where the screen manager's desktop pictures come from.
class IDesktopGrab {
public:
    virtual ~IDesktopGrab() = default;
    // A copy of that rectangle of the desktop; a null picture when there is no desktop.
    // A picture rather than a pixmap: the frame path scales and converts it anyway.
    virtual QImage grab(int x, int y, int width, int height) = 0;
};
