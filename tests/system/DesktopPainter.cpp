/*
 * Fills rectangles straight on the root window, with one graphics context kept from construction
 * to destruction; without a connection a paint does nothing.
 */
#include "DesktopPainter.h"

#include <X11/Xlib.h>

DesktopPainter::DesktopPainter(const QString& display)
    : display_(XOpenDisplay(display.isEmpty() ? nullptr : display.toLocal8Bit().constData()))
{
    if (!display_)
        return;
    // Over the windows shown there too: what the desktop shows changes.
    XGCValues values{};
    values.subwindow_mode = IncludeInferiors;
    gc_ = XCreateGC(display_, DefaultRootWindow(display_), GCSubwindowMode, &values);
}

DesktopPainter::~DesktopPainter()
{
    if (!display_)
        return;
    XFreeGC(display_, gc_);
    XCloseDisplay(display_);
}

void DesktopPainter::paint(const QRect& rect, QRgb colour)
{
    if (!display_)
        return;
    // The mask drops QRgb's alpha: 0xFFFF0000 becomes pixel 0xFF0000.
    XSetForeground(display_, gc_, colour & 0xFFFFFFu);
    XFillRectangle(display_, DefaultRootWindow(display_), gc_, rect.x(), rect.y(), unsigned(rect.width()),
                   unsigned(rect.height()));
    // XFlush would only send the request; XSync waits until the server has handled it.
    XSync(display_, False);
}
