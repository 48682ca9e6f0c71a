#include "ScreenDesktopGrab.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

// Runs on a real X server (Xvfb): the desktop is its root window.
TEST(ScreenDesktopGrab, GrabsTheRectangleOfTheDesktop)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QImage grabbed = ScreenDesktopGrab().grab(10, 20, 64, 32);
    EXPECT_EQ(grabbed.size(), QSize(64, 32));
}

// An output area picked up or to the left arrives with a width or height of zero
// or less: no picture, rather than the rest of the desktop.
TEST(ScreenDesktopGrab, AnAreaWithoutWidthOrHeightGivesNoPicture)
{
    for (const QSize& size : {QSize(0, 32), QSize(-5, 32), QSize(64, 0), QSize(64, -5)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        EXPECT_TRUE(ScreenDesktopGrab().grab(10, 20, size.width(), size.height()).isNull());
    }
}
