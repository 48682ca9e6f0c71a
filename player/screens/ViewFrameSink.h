#pragma once

#include "DirectFramePut.h"
#include "surface/IFrameSink.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <atomic>
#include <functional>
#include <mutex>

class QPainter;
class QWidget;

// A screen view's window handle as the engine sees it. The engine hands each
// finished frame over on its own thread; the sink keeps it under its lock (shared,
// not copied: the screen draws its next pictures into other buffers, and a picture
// is never changed while anybody holds it) and asks the view, through the view's
// event queue, to repaint where the frame changed. The view paints the latest
// frame on the GUI thread, with no background under a frame that covers it, or has
// the X server draw it with no copy where it can (see DirectFramePut). The engine
// never touches the widget itself.
//
// The owner detaches the screen from the sink before the view goes away.
class ViewFrameSink : public IFrameSink {
public:
    // drawsOverFrames: whether the view paints anything of its own over the frames now.
    explicit ViewFrameSink(QWidget& view, std::function<bool()> drawsOverFrames = {});

    QRect clientRect() const override;
    // The whole frame may have changed.
    void showFrame(const QImage& frame) override;
    void showChangedFrame(const QImage& frame, const QRegion& changed) override;
    // Forgets the last frame, so the view shows its own background again.
    void showNoFrame() override;
    QPoint placeInParent() const override;

    // GUI thread: the view was laid out at placed, in the window that holds it.
    void setPlacement(const QRect& placed);
    // GUI thread: draws the latest frame at the view's origin, if one came.
    void paint(QPainter& painter);

private:
    // GUI thread: frames came; the view repaints at once where they changed.
    void framesArrived();
    QImage latestFrame() const;
    // GUI thread: Qt paints the view's background unless the frame covers a view of
    // that size; whether it does.
    bool paintBackgroundUnless(const QImage& frame, const QSize& viewSize);

    QWidget& view_;
    mutable std::mutex mutex_;
    QRect client_;
    QPoint place_;
    QImage latest_;
    // Where the frames that came since the last repaint request differ from the one painted.
    QRegion changed_;
    // A repaint is on its way; further frames need not ask again.
    std::atomic<bool> repaintQueued_{false};
    DirectFramePut direct_;
};
