#include "ImageWidget.h"

#include "DesktopGrab.h"
#include "X11DesktopWindowList.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <vector>

namespace {

QPixmap dimmed(const QPixmap& picture)
{
    if (picture.isNull())
        return picture;
    QPixmap copy(picture.size());
    copy.fill(Qt::transparent);
    QPainter painter(&copy);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, picture);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(copy.rect(), QColor(50, 50, 50, 100));
    return copy;
}

// Width plus height, the measure by which the smallest window wins.
int windowSize(const QRect& rect)
{
    return (rect.right() - rect.left()) + (rect.bottom() - rect.top()) + 2;
}

} // namespace

QRect ImageWidget::desktopRect()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QRect(QPoint(0, 0), screen ? screen->virtualSize() : QSize());
}

ImageWidget::ImageWidget(QWidget* parent)
    : ImageWidget(QPixmap::fromImage(DesktopGrab::grab(desktopRect())),
                  X11DesktopWindowList().windowRects(), parent)
{
    // Without a picture (no screen to grab) the picker still spans the desktop.
    setGeometry(desktopRect());
}

ImageWidget::ImageWidget(const QPixmap& desktop, const QVector<QRect>& windows, QWidget* parent)
    : QDialog(parent)
    , desktop_(desktop)
    , dimmedDesktop_(dimmed(desktop))
    , windows_(windows)
{
    setGeometry(QRect(QPoint(0, 0), desktop.size()));
    setMouseTracking(true);
}

void ImageWidget::mousePressEvent(QMouseEvent* event)
{
    pressPoint_ = event->pos();
    pressed_ = true;
    dragged_ = false;
}

void ImageWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_) {
        hoverAt(event->pos());
        return;
    }
    dragged_ = true;
    dragPoint_ = event->pos();
    update();
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragged_) {
        releasePoint_ = event->pos();
    } else {
        pressPoint_ = hoveredRect_.topLeft();
        releasePoint_ = hoveredRect_.bottomRight();
    }
    pressed_ = false;
    // A pick accepts; Escape and the close button reject, so the caller can tell them apart.
    accept();
}

// The first listed window is never a candidate, and the last candidate (the backmost
// window under the mouse) only sets the size to beat; the first of the smallest wins.
void ImageWidget::hoverAt(const QPoint& point)
{
    std::vector<QRect> candidates;
    for (int i = 1; i < windows_.size(); ++i) {
        if (windows_[i].contains(point))
            candidates.push_back(windows_[i]);
    }
    hoveredRect_ = QRect();
    if (!candidates.empty()) {
        int threshold = windowSize(candidates.back());
        for (const QRect& candidate : candidates) {
            if (windowSize(candidate) < threshold) {
                threshold = windowSize(candidate);
                hoveredRect_ = candidate;
            }
        }
    }
    update();
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, dimmedDesktop_);
    painter.setPen(QPen(QBrush(QColor(255, 0, 0, 255)), 10));
    painter.drawText(pressPoint_ - QPoint(0, 20), tr("Start Pos: X:%1 Y:%2 ;End Pos: X:%3 Y:%4;")
                                                      .arg(pressPoint_.x())
                                                      .arg(pressPoint_.y())
                                                      .arg(dragPoint_.x())
                                                      .arg(dragPoint_.y()));
    painter.setPen(QPen(QColor(0, 255, 255, 127), 5));
    if (dragged_) {
        // A drag up or to the left spans the same area as its mirror.
        drawUndimmed(painter, QRect(pressPoint_, QSize(dragPoint_.x() - pressPoint_.x(), dragPoint_.y() - pressPoint_.y()))
                                  .normalized());
        painter.drawRect(QRect(pressPoint_ - QPoint(2, 2), dragPoint_ - QPoint(5, 5)));
    } else if (!hoveredRect_.isEmpty()) {
        drawUndimmed(painter, hoveredRect_);
        painter.drawRect(QRect(hoveredRect_.topLeft() - QPoint(2, 2), hoveredRect_.bottomRight() - QPoint(4, 4)));
    }
}

void ImageWidget::drawUndimmed(QPainter& painter, const QRect& area) const
{
    if (!area.isEmpty())
        painter.drawPixmap(area.topLeft(), desktop_, area);
}

#include "moc_ImageWidget.cpp"
