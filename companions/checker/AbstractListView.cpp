/*
 * Turns mouse input into scrolling, selection and signals for a column of equally high rows. The
 * top of contentArea_ is the one scroll offset: drags, snapping and the fling animation change it
 * through setAreaPos, which derives firstVisible_ from it, while indexAt and itemRect convert
 * between it and rows. A press records where the gesture began, moves collect timed samples, and
 * the release snaps, settles the click and may start a fling. Call updateLayout after adding rows
 * or changing their size, because visibleRows_ is cached.
 */
#include "AbstractListView.h"

#include "SItem.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kSampleAgeMs = 250;
constexpr int kMinSamples = 2;
constexpr int kFlingMs = 3000;
constexpr int kVelocityScale = 600;
// A press that stays inside this box around its origin is a click, not a drag.
const QRect kClickBox(QPoint(-8, -8), QPoint(7, 7));

} // namespace

AbstractListView::AbstractListView(QWidget* parent)
    : QWidget(parent)
    , items_(new QList<SItem*>)
{
    setGeometry(0, 0, 192, 49);
    clock_.start();
}

AbstractListView::~AbstractListView()
{
    qDeleteAll(*items_);
    delete items_;
}

// Takes ownership: clear() and the destructor delete the row.
void AbstractListView::addItem(SItem* item)
{
    items_->append(item);
}

void AbstractListView::clear()
{
    qDeleteAll(*items_);
    items_->clear();
    updateLayout();
}

SItem* AbstractListView::item(int index) const
{
    return items_->value(index, nullptr);
}

bool AbstractListView::isItemSelected(int index) const
{
    const SItem* row = item(index);
    return row && row->m_selected;
}

// Deselects every row first, so passing false for a valid index clears the whole selection; an
// index out of range changes nothing.
void AbstractListView::setItemSelected(int index, bool selected)
{
    SItem* row = item(index);
    if (!row)
        return;
    for (SItem* other : *items_)
        other->setSelected(false);
    row->setSelected(selected);
    update();
}

void AbstractListView::setItemSize(int width, int height)
{
    m_itemWidth = width;
    m_itemHeight = height;
}

// The result is not limited to count(): below the last row it names a row that does not exist,
// which item() and itemRect() tolerate.
int AbstractListView::indexAt(int, int y) const
{
    if (items_->isEmpty() || !hasRowSize())
        return -1;
    return (y - contentArea_.top()) / m_itemHeight;
}

QRect AbstractListView::itemRect(int index) const
{
    if (index < 0 || index >= items_->size())
        return {};
    const int left = contentArea_.left();
    const int top = contentArea_.top();
    return QRect(QPoint(left, top + index * m_itemHeight),
                 QPoint(left + m_itemWidth - 1, top + (index + 1) * m_itemHeight - 1));
}

void AbstractListView::setAreaPos(const QPoint& pos)
{
    contentArea_.moveTop(pos.y());
    updateFirstVisible();
    update();
}

void AbstractListView::scrollToIndex(int index)
{
    const int top = std::max(0, std::min(index, count() - visibleRows_));
    setAreaPos(QPoint(contentArea_.left(), -(top * m_itemHeight)));
}

void AbstractListView::updateFirstVisible()
{
    if (!hasRowSize())
        return;
    // Rounds to the nearest row: with rows of 40 pixels a top of -50 gives -70 / 40 = -1, so row
    // 1, and -60 gives -80 / 40 = -2, so row 2.
    const int first = -((contentArea_.top() - m_itemHeight / 2) / m_itemHeight);
    firstVisible_ = std::max(0, std::min(first, count()));
}

void AbstractListView::updateLayout()
{
    visibleRows_ = hasRowSize() ? height() / m_itemHeight : 0;
    scrollToIndex(firstVisible_);
    updateFirstVisible();
    update();
}

void AbstractListView::startFling(int velocity)
{
    // Velocities from -2 to 2 would make v / 3 below zero and divide by it.
    if ((velocity > -3 && velocity < 3) || !hasRowSize())
        return;
    if (!animation_)
        animation_ = new QPropertyAnimation(this, "areaPos", this);
    else
        animation_->stop();

    const qint64 v = velocity;
    const qint64 top = contentArea_.top();
    // Travels about 1.5 times the velocity: 300 gives 90000 / 200 = 450 pixels, and the sign of v
    // / 3 keeps the direction.
    const qint64 target = v * v / (2 * (v / 3)) + top;
    // The top at which the last row ends at the lower edge, or 0 when the rows do not fill the
    // view.
    const qint64 lowerBound = std::min<qint64>(0, height() - qint64(m_itemHeight) * count());
    qint64 end = target;
    int duration = kFlingMs;
    QEasingCurve easing = QEasingCurve::OutQuad;
    if (target < lowerBound || target > 0) {
        end = target < lowerBound ? lowerBound : 0;
        // A fling past the content's end comes back; the further it had to go the
        // shorter it runs. Never negative: Qt would ignore that and keep the old one.
        const double ratio = std::max(0.0, 27.0 * double(end - top) / double(v));
        // Velocity 675 from a top of -100 aims at 912, so end is 0, the ratio is 27 * 100 / 675 =
        // 4 and the fling lasts 3000 - 2000 = 1000 ms.
        duration = std::max(0, int(kFlingMs - 1000 * std::sqrt(ratio)));
        easing = QEasingCurve::OutBack;
    }

    // Dropping the remainder makes the fling stop on a whole row: an end of -130 with rows of 40
    // pixels gives row 3.
    int row = int(-(end / m_itemHeight));
    row = std::max(0, std::min(row, count() - visibleRows_));
    if (row == count() - height() / m_itemHeight)
        ++row;

    animation_->setDuration(duration);
    animation_->setEasingCurve(easing);
    animation_->setStartValue(areaPos());
    animation_->setEndValue(QPoint(contentArea_.left(), -row * m_itemHeight));
    animation_->start();
}

void AbstractListView::dropOldSamples()
{
    const qint64 now = clock_.elapsed();
    // The two newest samples stay however old they are.
    while (samples_.size() > kMinSamples && now - samples_.first().timeMs > kSampleAgeMs)
        samples_.removeFirst();
}

void AbstractListView::mousePressEvent(QMouseEvent* event)
{
    samples_.clear();
    if (animation_)
        animation_->stop();
    moved_ = false;
    lastPos_ = pressOrigin_ = event->pos();
    m_pressPos = mapToParent(event->pos());
    const int index = indexAt(event->x(), event->y());
    // Stays invalid when the press hits no row, which keeps the release from counting as a click.
    pressedRect_ = itemRect(index);
    highlighted_ = index;
    update();
    emit signalItemPressed(index);
    emit signalViewPressed();
}

void AbstractListView::mouseMoveEvent(QMouseEvent* event)
{
    dropOldSamples();
    samples_.append({clock_.elapsed(), event->pos()});
    // Returning before lastPos_ changes lets the first real drag step cover the whole distance
    // since the press.
    if (kClickBox.contains(pressOrigin_ - event->pos()))
        return;
    moved_ = true;
    setAreaPos(QPoint(contentArea_.left(), contentArea_.top() + (event->y() - lastPos_.y())));
    lastPos_ = event->pos();
}

void AbstractListView::mouseReleaseEvent(QMouseEvent* event)
{
    scrollToIndex(firstVisible_);
    m_releasePos = mapToParent(event->pos());
    const int index = indexAt(event->x(), event->y());
    if (pressedRect_.isValid() && pressedRect_.contains(event->pos()) && !moved_) {
        const bool selected = !isItemSelected(index);
        setItemSelected(index, selected);
        emit emitItemStateChanged(QVariantList{index, selected});
        emit signalItemClicked(index);
        emit itemStateChanged(index, selected);
    }
    // The snap above has already scheduled a repaint, so the row loses its highlight without
    // another update().
    highlighted_ = -1;
    pressedRect_ = QRect();
    moved_ = false;
    if (flingEnabled_) {
        dropOldSamples();
        const qint64 elapsed = samples_.isEmpty() ? 0 : clock_.elapsed() - samples_.first().timeMs;
        // Velocity is pixels per 600 ms: 50 pixels in 100 ms give 300. The check also avoids
        // dividing by zero.
        if (elapsed >= 1)
            startFling(int((event->y() - samples_.first().position.y()) * qint64(kVelocityScale) / elapsed));
    }
    emit signalItemReleased(index);
}

void AbstractListView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1));
    painter.setFont(QFont(QStringLiteral("Arial"), 10));
    for (int index = 0; index < count(); ++index) {
        const QRect rect = itemRect(index);
        if (rect.intersects(this->rect()))
            paintItem(&painter, items_->at(index), rect, index == highlighted_);
    }
}

#include "moc_AbstractListView.cpp"
