#pragma once

#include <QRect>
#include <QVector>

// The rectangles of the desktop's visible windows, in desktop pixels, front to
// back: each top-level window followed by its descendants, a window nested n
// levels below its top-level window appearing 2^(n-1) times (every window lists
// all of its descendants again, as a recursive child enumeration does). The
// region picker relies on this order: the backmost window (the desktop) comes last.
class IDesktopWindowList {
public:
    virtual ~IDesktopWindowList() = default;
    virtual QVector<QRect> windowRects() const = 0;
};
