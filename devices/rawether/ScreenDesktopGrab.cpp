#include "ScreenDesktopGrab.h"

#include "SharedMemoryDesktopGrab.h"

#include <QRect>

ScreenDesktopGrab::ScreenDesktopGrab() : m_grab(std::make_unique<SharedMemoryDesktopGrab>()) {}

ScreenDesktopGrab::~ScreenDesktopGrab() = default;

// The picture shares the grab's image: the manager drops it once it is sent, so
// the next picture reuses the image. Nothing for a width or height of zero or less.
QImage ScreenDesktopGrab::grab(int x, int y, int width, int height)
{
    return m_grab->grab(QRect(x, y, width, height));
}
