#pragma once

#include "surface/IFrameSink.h"

#include <QImage>
#include <QRect>

#include <atomic>
#include <mutex>

class QPainter;
class QWidget;

// A screen view's window handle as the engine sees it. The engine hands each
// finished frame over on its own thread; the sink copies it under its lock (into
// the buffer of the last frame while the size stays) and asks the view, through
// the view's event queue, to repaint. The view paints the
// latest frame on the GUI thread. The engine never touches the widget itself.
//
// The owner detaches the screen from the sink before the view goes away.
class ViewFrameSink : public IFrameSink {
public:
    explicit ViewFrameSink(QWidget& view);

    QRect clientRect() const override;
    void showFrame(const QImage& frame) override;
    QPoint placeInParent() const override;

    // GUI thread: the view was laid out at placed, in the window that holds it.
    void setPlacement(const QRect& placed);
    // Any thread: forgets the last frame, so the view shows its own background again.
    void showNoFrame() override;
    // GUI thread: draws the latest frame at the view's origin, if one came.
    void paint(QPainter& painter);

private:
    // Under the lock: the frame into latest_, into its own buffer while it fits.
    void keep(const QImage& frame);
    // Asks the view, through its event queue, to repaint, unless a repaint is on its way.
    void askRepaint();

    QWidget& view_;
    mutable std::mutex mutex_;
    QRect client_;
    QPoint place_;
    QImage latest_;
    // A repaint is on its way; further frames need not ask again.
    std::atomic<bool> repaintQueued_{false};
};
