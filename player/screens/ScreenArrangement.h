#pragma once

#include "MutilScreenProcess.h"
#include "ScreenData.h"

#include <QList>
#include <QRect>

class DisplayScreenWidget;
class QWidget;

// Places the screen views inside their container for the multi-screen modes:
// stacked (Synchro), where they are (Independent) or as a grid of the first
// view's size that forms one picture (Combination), and fits the container.
// A Combination enlarges the first view to cover the grid; the next
// arrangement first gives it back the rectangle it had.
class ScreenArrangement {
public:
    // views: in screen order, children of container. Returns one record per view,
    // with its geometry after the arrangement; modes other than the three only
    // undo an earlier Combination. Without a container the views are arranged and
    // nothing is fitted around them.
    QList<ScreenData> arrange(MutilScreenProcess mode, const QList<DisplayScreenWidget*>& views,
                              QWidget* container);
    // The first view's rectangle before the last Combination; null before any.
    QRect savedFirstRect() const { return savedFirstRect_; }

private:
    void restoreFirstView(DisplayScreenWidget& first) const;
    void stack(const QList<DisplayScreenWidget*>& views, QWidget* container) const;
    void combine(const QList<DisplayScreenWidget*>& views, QWidget* container, float side, bool exact);

    QRect savedFirstRect_;
};
