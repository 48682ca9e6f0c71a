#include "WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

const char* const kPlacedProperty = "orvexaWindowPlaced";

bool isPlaceable(const QWidget* widget)
{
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

QRect anchorRect(const QWidget* window)
{
    const QWidget* anchor = window->parentWidget() ? window->parentWidget()->window() : QApplication::activeWindow();
    if (anchor && anchor != window && anchor->isVisible())
        return anchor->frameGeometry();
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

void WindowPlacement::install(QApplication& application)
{
    application.installEventFilter(new WindowPlacement(&application));
}

void WindowPlacement::place(QWidget* window)
{
    window->setProperty(kPlacedProperty, true);
    if (window->minimumSize() != window->maximumSize())
        window->resize(window->size().expandedTo(window->minimumSizeHint()));
    const QRect anchor = anchorRect(window);
    if (anchor.isEmpty())
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(anchor.center());
    window->move(frame.topLeft());
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (isPlaceable(widget))
            place(widget);
    }
    return false;
}
