#pragma once

#include <QPalette>
#include <QTest>
#include <QWidget>

#include <memory>

// A window of one colour at a known place on the X server, outside any window
// manager's control, so desktop grabs and window walks find it where it was put.
// Needs Qt5::Widgets and Qt5::Test.
inline void paintSolid(QWidget& widget, const QColor& colour)
{
    QPalette palette;
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

inline std::unique_ptr<QWidget> showSolidWindow(const QRect& geometry, const QColor& colour)
{
    auto window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    window->setGeometry(geometry);
    paintSolid(*window, colour);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    QCoreApplication::processEvents();
    return window;
}
