/*
 * Checks that order and the primary mark follow the rectangles given, and that Qt's own screens
 * come through.
 */
#include "FixedDisplayList.h"
#include "ScreenDisplayList.h"

#include <gtest/gtest.h>

TEST(DisplayListTest, PrimaryIsTheMonitorAtTheOrigin)
{
    // The monitor at the origin is second, so a rule that took the first as primary would fail
    // here.
    FixedDisplayList list{QRect(-1920, 0, 1920, 1080), QRect(0, 0, 1280, 1024), QRect(1280, 0, 800, 600)};
    const QVector<DisplayInfo> displays = list.displays();
    ASSERT_EQ(displays.size(), 3);
    EXPECT_FALSE(displays[0].primary);
    EXPECT_TRUE(displays[1].primary);
    EXPECT_FALSE(displays[2].primary);
    EXPECT_EQ(displays[2].geometry, QRect(1280, 0, 800, 600));
}

TEST(DisplayListTest, QtScreensAreListed)
{
    const QVector<DisplayInfo> displays = ScreenDisplayList().displays();
    ASSERT_FALSE(displays.isEmpty());
    EXPECT_FALSE(displays.first().geometry.isEmpty());
}
