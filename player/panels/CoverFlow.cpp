/*
 * Draws a row of images around a centre index and lets keys and clicks move that index. Painting
 * and hit testing share slideRect and paintOrder, so a click picks the slide seen on top. User
 * input goes through browseTo, which also emits the signal; setCenterIndex only moves and
 * repaints.
 */
#include "CoverFlow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The middle slide fills this share of the height; each step away shrinks a slide
// by kShrink and moves its centre by kStep of the width.
constexpr double kCentreHeight = 0.85;
constexpr double kShrink = 0.75;
constexpr double kStep = 0.17;
// Slides further than this from the middle are not drawn.
constexpr int kVisibleSteps = 3;

} // namespace

CoverFlow::CoverFlow(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void CoverFlow::addSlide(const QImage& image)
{
    slides_.append(image);
    update();
}

void CoverFlow::setCenterIndex(int index)
{
    // An empty list is handled apart because std::clamp needs an upper limit not below the lower
    // one, and here it would be -1.
    center_ = slides_.isEmpty() ? 0 : std::clamp(index, 0, slides_.size() - 1);
    update();
}

void CoverFlow::setBackgroundColor(const QColor& color)
{
    background_ = color;
    update();
}

QRect CoverFlow::slideRect(int index) const
{
    const int steps = index - center_;
    if (index < 0 || index >= slides_.size() || std::abs(steps) > kVisibleSteps)
        return {};
    const QImage& image = slides_[index];
    const double scale = std::pow(kShrink, std::abs(steps));
    // In a 1000 by 400 widget, a 200 by 100 image one step right is 255 high (400 * 0.85 * 0.75),
    // 510 wide and centred at x 670.
    const int slideHeight = static_cast<int>(height() * kCentreHeight * scale);
    const int slideWidth = image.height() > 0 ? slideHeight * image.width() / image.height() : slideHeight;
    const int centreX = width() / 2 + static_cast<int>(steps * kStep * width());
    return {centreX - slideWidth / 2, (height() - slideHeight) / 2, slideWidth, slideHeight};
}

// Outermost first, so that nearer slides cover farther ones and the middle lies on top.
QVector<int> CoverFlow::paintOrder() const
{
    // Centre 5 gives 2, 8, 3, 7, 4, 6, 5. Indexes outside the list can occur; slideRect answers
    // them with an empty rectangle.
    QVector<int> order;
    for (int steps = kVisibleSteps; steps > 0; --steps) {
        order << center_ - steps << center_ + steps;
    }
    order << center_;
    return order;
}

void CoverFlow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int index : paintOrder()) {
        const QRect target = slideRect(index);
        if (!target.isEmpty())
            painter.drawImage(target, slides_[index]);
    }
}

int CoverFlow::slideAt(const QPoint& point) const
{
    const QVector<int> order = paintOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (slideRect(*it).contains(point))
            return *it;
    }
    return -1;
}

void CoverFlow::browseTo(int index)
{
    // A miss from slideAt arrives as -1 and stops here, as do steps past either end.
    if (index < 0 || index >= slides_.size() || index == center_)
        return;
    setCenterIndex(index);
    emit currentSelected(center_);
}

void CoverFlow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left)
        browseTo(center_ - 1);
    else if (event->key() == Qt::Key_Right)
        browseTo(center_ + 1);
    else
        QWidget::keyPressEvent(event);
}

void CoverFlow::mousePressEvent(QMouseEvent* event)
{
    browseTo(slideAt(event->pos()));
}

#include "moc_CoverFlow.cpp"
