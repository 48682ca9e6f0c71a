#include "ScreenDesktopGrab.h"

#include "DesktopGrab.h"

// The shared grab does the work in the GUI thread, whichever thread sends the
// picture, and gives nothing for a width or height of zero or less.
QPixmap ScreenDesktopGrab::grab(int x, int y, int width, int height)
{
    return QPixmap::fromImage(DesktopGrab::grab(QRect(x, y, width, height)));
}
