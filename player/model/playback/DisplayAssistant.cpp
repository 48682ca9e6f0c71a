/*
 * Mirrors a screen's picture into one more window: each draw paints into a buffer of the window's
 * size and hands that over. Without a window, or with an empty one, nothing is drawn.
 */
#include "playback/DisplayAssistant.h"

#include "surface/IFrameSink.h"

#include <QPainter>

int assistantRotationAngle(int rotation)
{
    switch (rotation) {
    case 1:
        return 315;
    case 2:
        return 45;
    case 3:
        return 270;
    case 4:
        return 90;
    case 5:
        return 180;
    default:
        return 0;
    }
}

int DisplayAssistant::setRotateAngle(int degrees)
{
    const int previous = angle_;
    angle_ = degrees;
    return previous;
}

int DisplayAssistant::setWindow(IFrameSink* window)
{
    window_ = window;
    return 0;
}

void DisplayAssistant::draw(const QImage& source, int sourceWidth, int sourceHeight)
{
    if (!window_)
        return;
    const QRect client = window_->clientRect();
    if (client.isEmpty())
        return;
    if (picture_.size() != client.size())
        picture_ = QImage(client.size(), QImage::Format_RGB32);
    // A turned picture leaves corners uncovered, which would otherwise show the frame before.
    picture_.fill(Qt::black);
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (angle_ != 0) {
        const int cx = client.width() / 2;
        const int cy = client.height() / 2;
        // Shifts the centre to the origin, turns, and shifts back: a 200 by 100 window turns about
        // (100, 50).
        painter.translate(cx, cy);
        painter.rotate(angle_);
        painter.translate(-cx, -cy);
    }
    painter.drawImage(QRect(0, 0, client.width(), client.height()), source, QRect(0, 0, sourceWidth, sourceHeight));
    painter.end();
    window_->showFrame(picture_);
}
