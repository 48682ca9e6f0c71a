#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Left-button mouse events sent straight to a widget, as a drag with the button
// held delivers them (moves carry the held button).
namespace MouseEvents {

inline void send(QWidget* widget, QEvent::Type type, const QPoint& pos)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void click(QWidget* widget, const QPoint& press, const QPoint& release)
{
    send(widget, QEvent::MouseButtonPress, press);
    if (release != press)
        send(widget, QEvent::MouseMove, release);
    send(widget, QEvent::MouseButtonRelease, release);
}

} // namespace MouseEvents
