#pragma once

#include <QPixmap>

// Where the screen manager's desktop pictures come from.
class IDesktopGrab {
public:
    virtual ~IDesktopGrab() = default;
    // A copy of that rectangle of the desktop; a null pixmap when there is no desktop.
    virtual QPixmap grab(int x, int y, int width, int height) = 0;
};
