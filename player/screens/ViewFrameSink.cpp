#include "ViewFrameSink.h"

#include <QMetaObject>
#include <QPainter>
#include <QWidget>

#include <cstring>

ViewFrameSink::ViewFrameSink(QWidget& view) : view_(view), client_(QPoint(0, 0), view.size()), place_(view.pos()) {}

QRect ViewFrameSink::clientRect() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return client_;
}

void ViewFrameSink::showFrame(const QImage& frame)
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        keep(frame);
    }
    askRepaint();
}

void ViewFrameSink::showNoFrame()
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        latest_ = QImage();
    }
    askRepaint();
}

void ViewFrameSink::askRepaint()
{
    if (!repaintQueued_.exchange(true))
        QMetaObject::invokeMethod(&view_, "update", Qt::QueuedConnection);
}

void ViewFrameSink::keep(const QImage& frame)
{
    // latest_ is only ever drawn under the lock, so it is never shared here unless a
    // paint engine kept it; then, or for a frame of another size or kind, a new copy.
    const bool reusable = latest_.size() == frame.size() && latest_.format() == frame.format()
        && latest_.colorCount() == 0 && frame.colorCount() == 0
        && latest_.devicePixelRatio() == frame.devicePixelRatio() && latest_.isDetached();
    if (!reusable) {
        latest_ = frame.copy();
        return;
    }
    const size_t rowBytes = (size_t(frame.width()) * size_t(frame.depth()) + 7) / 8;
    for (int y = 0; y < frame.height(); ++y)
        std::memcpy(latest_.scanLine(y), frame.constScanLine(y), rowBytes);
}

QPoint ViewFrameSink::placeInParent() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return place_;
}

void ViewFrameSink::setPlacement(const QRect& placed)
{
    std::lock_guard<std::mutex> guard(mutex_);
    client_ = QRect(QPoint(0, 0), placed.size());
    place_ = placed.topLeft();
}

void ViewFrameSink::paint(QPainter& painter)
{
    repaintQueued_ = false;
    // Drawn under the lock, so the frame's pixels are never shared between the threads.
    std::lock_guard<std::mutex> guard(mutex_);
    if (!latest_.isNull())
        painter.drawImage(0, 0, latest_);
}
