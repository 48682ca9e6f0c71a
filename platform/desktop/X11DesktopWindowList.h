#pragma once

#include "IDesktopWindowList.h"

// The window list of the X server Qt draws on, walked with XQueryTree from the
// root window: viewable windows only, outer rectangles (borders included) in root
// coordinates. Empty when the application does not run on X11 (offscreen, Wayland)
// or the server cannot be reached. Windows that vanish during the walk are left out.
// Opens its own short connection, so it may be called from any thread.
class X11DesktopWindowList : public IDesktopWindowList {
public:
    // The repeats grow twofold with every nesting level, so a deep tree stops being
    // listed here; the windows in front, which the picker needs most, come first.
    static constexpr int kMaxWindowRects = 1 << 18;
    // Levels below the root that are read (top-level windows are level 1).
    static constexpr int kMaxWindowDepth = 64;

    QVector<QRect> windowRects() const override;
};
