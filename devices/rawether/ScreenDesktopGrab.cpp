#include "ScreenDesktopGrab.h"

#include <QGuiApplication>
#include <QScreen>

QPixmap ScreenDesktopGrab::grab(int x, int y, int width, int height)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Window 0 is the whole desktop, every window on it included.
    return screen ? screen->grabWindow(0, x, y, width, height) : QPixmap();
}
