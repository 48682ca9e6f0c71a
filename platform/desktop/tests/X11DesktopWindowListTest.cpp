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

// Each nesting level doubles the repeats of the windows below it: another
// program's deep tree must not make the list grow without end.
TEST(X11DesktopWindowList, DeeplyNestedWindowsKeepTheListBounded)
{
    const auto top = showSolidWindow(QRect(0, 0, 40, 40), Qt::green);
    ASSERT_TRUE(top);
    QWidget* parent = top.get();
    for (int level = 0; level < 23; ++level)
        parent = addNativeChild(parent, QRect(0, 0, 30, 30));

    QVector<QRect> listed;
    ASSERT_TRUE(waitUntil([&] {
        listed = X11DesktopWindowList().windowRects();
        return listed.size() > 23;
    }));
    EXPECT_LE(listed.size(), X11DesktopWindowList::kMaxWindowRects);
    EXPECT_EQ(listed.first(), QRect(0, 0, 40, 40));
}

// A tree deeper than any toolkit makes is read no further, so that its walk
// cannot exhaust the stack; the levels above it are still listed.
TEST(X11DesktopWindowList, WindowsBelowTheDeepestReadLevelAreLeftOut)
{
    const auto top = showSolidWindow(QRect(0, 0, 200, 200), Qt::green);
    ASSERT_TRUE(top);
    QWidget* parent = top.get();
    for (int level = 2; level <= X11DesktopWindowList::kMaxWindowDepth + 1; ++level)
        parent = addNativeChild(parent, QRect(0, 0, 200 - level, 200 - level));
    const QRect deepestRead(0, 0, 200 - X11DesktopWindowList::kMaxWindowDepth,
                            200 - X11DesktopWindowList::kMaxWindowDepth);
    const QRect tooDeep = deepestRead.adjusted(0, 0, -1, -1);

    QVector<QRect> listed;
    ASSERT_TRUE(waitUntil([&] {
        listed = X11DesktopWindowList().windowRects();
        return listed.contains(deepestRead);
    }));
    EXPECT_FALSE(listed.contains(tooDeep));
}

} // namespace
