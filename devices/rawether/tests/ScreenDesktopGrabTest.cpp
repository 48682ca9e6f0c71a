#include "ScreenDesktopGrab.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

// Runs on a real X server (Xvfb): the desktop is its root window.
TEST(ScreenDesktopGrab, GrabsTheRectangleOfTheDesktop)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QPixmap grabbed = ScreenDesktopGrab().grab(10, 20, 64, 32);
    EXPECT_EQ(grabbed.size(), QSize(64, 32));
}
