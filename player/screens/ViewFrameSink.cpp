#include "ViewFrameSink.h"

#include <QMetaObject>
#include <QPainter>
#include <QWidget>

ViewFrameSink::ViewFrameSink(QWidget& view, std::function<bool()> drawsOverFrames)
    : view_(view), client_(QPoint(0, 0), view.size()), place_(view.pos()), direct_(view, std::move(drawsOverFrames))
{
}

QRect ViewFrameSink::clientRect() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return client_;
}

void ViewFrameSink::showFrame(const QImage& frame)
{
    showChangedFrame(frame, frame.rect());
}

void ViewFrameSink::showChangedFrame(const QImage& frame, const QRegion& changed)
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        // A frame of another size changes all there is.
        changed_ += latest_.size() == frame.size() ? changed : QRegion(frame.rect().united(latest_.rect()));
        latest_ = frame;
        if (changed_.isEmpty())
            return;
    }
    if (!repaintQueued_.exchange(true))
        QMetaObject::invokeMethod(&view_, [this] { framesArrived(); }, Qt::QueuedConnection);
}

void ViewFrameSink::showNoFrame()
{
    // No frame: all the last one covered changes back to the background.
    showChangedFrame(QImage(), QRegion());
}

QImage ViewFrameSink::latestFrame() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return latest_;
}

void ViewFrameSink::framesArrived()
{
    QImage frame;
    QRegion changed;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        repaintQueued_ = false;
        frame = latest_;
        changed.swap(changed_);
    }
    if (paintBackgroundUnless(frame, view_.size()) && direct_.put(frame, changed))
        return;
    // Painted now, in this turn of the event loop: an update would ask for the
    // paint through one more posted event and one more turn, at every frame.
    view_.repaint(changed);
}

bool ViewFrameSink::paintBackgroundUnless(const QImage& frame, const QSize& viewSize)
{
    // An opaque frame over all of the view leaves no background to paint.
    const bool covers = !frame.isNull() && !frame.hasAlphaChannel() && frame.width() >= viewSize.width()
        && frame.height() >= viewSize.height();
    view_.setAttribute(Qt::WA_OpaquePaintEvent, covers);
    return covers;
}

QPoint ViewFrameSink::placeInParent() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return place_;
}

void ViewFrameSink::setPlacement(const QRect& placed)
{
    QImage frame;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        client_ = QRect(QPoint(0, 0), placed.size());
        place_ = placed.topLeft();
        frame = latest_;
    }
    // A view grown past its frame shows its background there, also before the next frame.
    paintBackgroundUnless(frame, placed.size());
}

void ViewFrameSink::paint(QPainter& painter)
{
    // Drawn from a reference of its own, outside the lock: the engine goes on meanwhile.
    const QImage frame = latestFrame();
    if (!frame.isNull())
        painter.drawImage(0, 0, frame);
}
