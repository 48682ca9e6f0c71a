#include "ScreenDesktopGrab.h"

#include "DesktopGrab.h"

// The shared grab does the work in the GUI thread, whichever thread sends the
// picture, and gives nothing for a width or height of zero or less.
QImage ScreenDesktopGrab::grab(int x, int y, int width, int height)
{
    return DesktopGrab::grab(QRect(x, y, width, height));
}
