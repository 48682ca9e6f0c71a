#include "X11DesktopWindowList.h"

#include "SolidWindow.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

namespace {

QWidget* addNativeChild(QWidget* parent, const QRect& geometry, bool shown = true)
{
    auto* child = new QWidget(parent);
    child->setGeometry(geometry);
    child->setAttribute(Qt::WA_NativeWindow);
    paintSolid(*child, Qt::white);
    if (shown)
        child->show();
    else
        child->winId(); // an X window that is never mapped
    return child;
}

// Under Xvfb there is no window manager: the root's children are the test's own windows.
TEST(X11DesktopWindowList, ListsViewableWindowsFrontToBackEachFollowedByItsDescendants)
{
    const auto back = showSolidWindow(QRect(10, 20, 120, 80), Qt::red);
    ASSERT_TRUE(back);
    QWidget* child = addNativeChild(back.get(), QRect(5, 5, 50, 30));
    addNativeChild(child, QRect(2, 3, 10, 10));
    addNativeChild(back.get(), QRect(60, 40, 20, 20), false);
    const auto front = showSolidWindow(QRect(200, 50, 60, 40), Qt::blue);
    ASSERT_TRUE(front);
    QWidget unmapped;
    unmapped.setGeometry(0, 0, 300, 300);
    unmapped.winId();

    const QVector<QRect> expected = {
        QRect(200, 50, 60, 40),
        QRect(10, 20, 120, 80),
        QRect(15, 25, 50, 30),
        // two levels down: listed by its top-level window's walk and by its parent's
        QRect(17, 28, 10, 10),
        QRect(17, 28, 10, 10),
    };
    QVector<QRect> listed;
    const bool found = waitUntil([&] {
        listed = X11DesktopWindowList().windowRects();
        return listed == expected;
    });
    EXPECT_TRUE(found) << listed.size() << " windows listed";
}

} // namespace
