#include "ViewFrameSink.h"

#include <QMetaObject>
#include <QPainter>
#include <QWidget>

ViewFrameSink::ViewFrameSink(QWidget& view) : view_(view), client_(QPoint(0, 0), view.size()) {}

QRect ViewFrameSink::clientRect() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return client_;
}

void ViewFrameSink::showFrame(const QImage& frame)
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        latest_ = frame.copy();
    }
    if (!repaintQueued_.exchange(true))
        QMetaObject::invokeMethod(&view_, "update", Qt::QueuedConnection);
}

void ViewFrameSink::setClientSize(const QSize& size)
{
    std::lock_guard<std::mutex> guard(mutex_);
    client_ = QRect(QPoint(0, 0), size);
}

void ViewFrameSink::clear()
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        latest_ = QImage();
    }
    view_.update();
}

void ViewFrameSink::paint(QPainter& painter)
{
    repaintQueued_ = false;
    // Drawn under the lock, so the frame's pixels are never shared between the threads.
    std::lock_guard<std::mutex> guard(mutex_);
    if (!latest_.isNull())
        painter.drawImage(0, 0, latest_);
}
