#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

// Where a surface's finished pictures go in place of a window: a screen's output
// window, an assistant screen, the parent of the output windows. The sink is called
// on the thread that presents (the engine's), never touches a widget there, and only
// borrows the frame for the call: a sink that keeps it copies the pixels.
class IFrameSink {
public:
    virtual ~IFrameSink() = default;
    // The client area a surface opened on this sink covers when it is given no rectangle.
    virtual QRect clientRect() const = 0;
    virtual void showFrame(const QImage& frame) = 0;
    // The surface's source no longer plays: the window drops the last frame and
    // shows what it shows without one.
    virtual void showNoFrame() {}
    // showFrame, told the region where the frame may differ from the one shown
    // before; a sink that draws only what changed takes it.
    virtual void showChangedFrame(const QImage& frame, const QRegion&) { showFrame(frame); }
    // Where this window lies in the window that holds it, for a screen's output
    // window: the screens' merged output draws each screen's picture there. The
    // origin for any other sink.
    virtual QPoint placeInParent() const { return {}; }
};
