#include "ScreenArrangement.h"

#include "DisplayScreenWidget.h"

#include <cmath>

namespace {

// The container keeps its left and top; the corner, in its own coordinates,
// becomes its last pixel.
void setContainerCorner(QWidget* container, const QPoint& corner)
{
    if (!container)
        return;
    const QPoint last = container->mapToGlobal(corner) - QPoint(1, 1);
    container->setGeometry(QRect(container->geometry().topLeft(), last));
}

// The far corner of the views, in container coordinates, seen from anchor. With
// an exact side, the last view placed at anchor gives the size (else the last
// view does), measured from anchor. Otherwise the last view in anchor's column
// gives size and top (else the last view, from top 0).
QPoint cornerFrom(const QList<DisplayScreenWidget*>& views, const QPoint& anchor, bool exact)
{
    int top = exact ? anchor.y() : 0;
    QSize size = views.last()->size();
    for (const DisplayScreenWidget* view : views) {
        if (exact ? view->pos() == anchor : view->x() == anchor.x()) {
            top = view->y();
            size = view->size();
        }
    }
    return {anchor.x() + size.width(), top + size.height()};
}

ScreenData recordOf(const DisplayScreenWidget& view)
{
    const QRect rect = view.geometry();
    return {view.screenId().toStdString(), view.name().toStdString(), rect.x(), rect.y(), rect.width(),
            rect.height()};
}

} // namespace

QList<ScreenData> ScreenArrangement::arrange(MutilScreenProcess mode, const QList<DisplayScreenWidget*>& views,
                                             QWidget* container)
{
    QList<ScreenData> result;
    if (views.isEmpty())
        return result;
    DisplayScreenWidget& first = *views.first();
    restoreFirstView(first);
    // Single precision, so that the test for an exact side matches what the
    // operator has always seen for a given set of sizes.
    // The area is counted in 64 bits: many large views overflow an int.
    const qint64 area = qint64(views.size()) * first.width() * first.height();
    const float side = std::sqrt(static_cast<float>(area));
    const bool exact = side == std::floor(side);
    switch (mode) {
    case Synchro:
        stack(views, container);
        break;
    case Independent:
        // The views stay; only the container follows them.
        setContainerCorner(container, cornerFrom(views, first.pos(), exact));
        break;
    case Combination:
        combine(views, container, side, exact);
        break;
    default:
        break;
    }
    for (const DisplayScreenWidget* view : views)
        result.append(recordOf(*view));
    return result;
}

void ScreenArrangement::restoreFirstView(DisplayScreenWidget& first) const
{
    const bool smaller = savedFirstRect_.width() < first.width() || savedFirstRect_.height() < first.height();
    if (!savedFirstRect_.isNull() && smaller)
        first.setScreenRect(savedFirstRect_);
}

void ScreenArrangement::stack(const QList<DisplayScreenWidget*>& views, QWidget* container) const
{
    DisplayScreenWidget& first = *views.first();
    const QRect rect(0, 0, first.width(), first.height());
    for (DisplayScreenWidget* view : views)
        view->setScreenRect(rect);
    first.raise();
    if (container)
        container->setGeometry(QRect(container->mapToGlobal(first.pos()), rect.size()));
}

void ScreenArrangement::combine(const QList<DisplayScreenWidget*>& views, QWidget* container, float side,
                                bool exact)
{
    DisplayScreenWidget& first = *views.first();
    const int cellWidth = first.width();
    const int cellHeight = first.height();
    const QPoint origin = first.pos();
    int columns = 0;
    int rows = 0;
    if (exact) {
        columns = static_cast<int>(side / cellWidth);
        rows = static_cast<int>(side / cellHeight);
    } else {
        const int whole = static_cast<int>(side);
        columns = whole / cellWidth + 1;
        rows = (whole + cellHeight - 1) / cellHeight;
    }
    QPoint max = origin;
    int index = 0;
    for (int row = 0; row < rows && index < views.size(); ++row) {
        for (int column = 0; column < columns && index < views.size(); ++column, ++index) {
            DisplayScreenWidget& view = *views[index];
            const QPoint cell(origin.x() + column * cellWidth, origin.y() + row * cellHeight);
            view.setScreenRect(QRect(cell, view.size()));
            max.setX(qMax(max.x(), cell.x()));
            if (exact)
                max.setY(qMax(max.y(), cell.y()));
        }
    }
    const QPoint end = cornerFrom(views, max, exact);
    savedFirstRect_ = first.geometry();
    first.setScreenRect(QRect(QPoint(0, 0), QSize(end.x(), end.y())));
    setContainerCorner(container, end);
}
