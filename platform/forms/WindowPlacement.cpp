/*
 * An application-wide event filter catches Show events and places a top-level window before the
 * window itself handles the event. Placing finds an anchor window, takes the desktop area from its
 * screen, settles the size and only then the position, since centring needs the final frame. A
 * dynamic property on the window records that it was placed, so the filter keeps no state.
 */
#include "WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

const char* const kPlacedProperty = "orvexaWindowPlaced";

bool isPlaceable(const QWidget* widget)
{
    // Qt sets WA_Moved on an explicit move or setGeometry, which marks a window that has its own
    // place.
    if (!widget->isWindow() || widget->testAttribute(Qt::WA_Moved) || widget->property(kPlacedProperty).toBool())
        return false;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    default: // menus, tool tips, splash screens and the desktop place themselves
        return false;
    }
}

const QWidget* anchorWindow(const QWidget* window)
{
    // A parent whose window is hidden gives no anchor; the active window is not tried instead.
    const QWidget* anchor = window->parentWidget() ? window->parentWidget()->window() : QApplication::activeWindow();
    return anchor && anchor != window && anchor->isVisible() ? anchor : nullptr;
}

// The desktop area of the screen the window opens on: its anchor's, else its own.
QRect availableArea(const QWidget* window, const QWidget* anchor)
{
    const QScreen* screen = anchor ? anchor->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The frame moved by the least that brings it into the area, its top left first
// where it is larger.
QRect movedInto(QRect frame, const QRect& area)
{
    // With an area from 0 to 999, a frame 400 wide at 700 moves to 999 - 400 + 1 = 600. One 1200
    // wide would get -200, which the outer max raises to 0.
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    return frame;
}

} // namespace

void WindowPlacement::install(QApplication& application)
{
    application.installEventFilter(new WindowPlacement(&application));
}

void WindowPlacement::place(QWidget* window)
{
    // Set before the early return below, so a window that finds nothing to centre on also counts
    // as placed.
    window->setProperty(kPlacedProperty, true);
    const QWidget* anchor = anchorWindow(window);
    const QRect area = availableArea(window, anchor);
    if (window->minimumSize() != window->maximumSize()) {
        QSize size = window->size().expandedTo(window->minimumSizeHint());
        // No larger than the desktop leaves room for, frame included, where its layout allows.
        if (!area.isEmpty()) {
            const QSize frameExtra = window->frameGeometry().size() - window->size();
            // The minimum is applied last and so wins: in a 1000 wide area with 10 of frame, 1200
            // becomes 990, but 1100 if that is the minimum width.
            size = size.boundedTo(area.size() - frameExtra).expandedTo(window->minimumSize());
        }
        window->resize(size);
    }
    const QRect centre = anchor ? anchor->frameGeometry() : area;
    if (centre.isEmpty())
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(centre.center());
    if (!area.isEmpty())
        frame = movedInto(frame, area);
    window->move(frame.topLeft());
}

void WindowPlacement::moveIntoDesktop(QWidget* window)
{
    const QRect area = availableArea(window, nullptr);
    if (!area.isEmpty())
        window->move(movedInto(window->frameGeometry(), area).topLeft());
}

QSize WindowPlacement::withinDesktop(const QWidget* window, QSize size)
{
    const QRect area = availableArea(window, nullptr);
    if (area.isEmpty())
        return size;
    return size.boundedTo(area.size() - (window->frameGeometry().size() - window->size()));
}

void WindowPlacement::fixSize(QWidget* window, QSize size)
{
    // Taken before the resize, which keeps the top left and so shifts the centre.
    const QPoint centre = window->frameGeometry().center();
    window->setFixedSize(withinDesktop(window, size));
    if (!window->isVisible())
        return; // moving it would keep it from being placed
    QRect frame = window->frameGeometry();
    frame.moveCenter(centre);
    const QRect area = availableArea(window, nullptr);
    window->move((area.isEmpty() ? frame : movedInto(frame, area)).topLeft());
}

void WindowPlacement::measureAnew(QWidget* window)
{
    // The search is recursive, so children in nested boxes are reached too.
    for (QWidget* child : window->findChildren<QWidget*>())
        child->updateGeometry();
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (isPlaceable(widget))
            place(widget);
    }
    // False lets the event go on to the widget, which still has to show.
    return false;
}
