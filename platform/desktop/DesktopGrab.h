#pragma once

#include <QImage>
#include <QRect>

// A picture of part of the desktop: the root window of the primary screen (X11),
// read through Qt's screen grab.
//
// Qt's platform may only be used from the GUI thread, so a call from any other
// thread waits while the GUI thread grabs. The caller must therefore hold no lock
// the GUI thread may wait for (grab before taking a surface lock, not inside it).
// The wait is bounded: a GUI thread that is itself waiting for the caller's thread
// (joining it at shutdown) gets no picture instead of a hang.
// A thread the GUI thread may wait for asks with LatestDesktopGrab instead.
class DesktopGrab {
public:
    static constexpr int kGuiWaitMs = 1000;

    // The rectangle in desktop pixels; parts off the desktop are black. Null when
    // there is no GUI application or screen, or the GUI thread did not grab in time.
    static QImage grab(const QRect& rect);
};
