/*
 * Places the resize handles around a window and finds the one under a point; hit tests the same
 * squares that square returns.
 */
#include "WindowHandles.h"

namespace WindowHandles {

namespace {

QPoint centre(const QRect& window, int handle)
{
    const int l = window.left(), t = window.top();
    // QRect's right() is left + width - 1, so one is added: a window at x 10, 100 wide, has its
    // right handles at 110.
    const int R = window.right() + 1, B = window.bottom() + 1;
    const int mx = (l + R) / 2, my = (t + B) / 2;
    switch (handle) {
    case 1: return {l, t};
    case 2: return {R, t};
    case 3: return {R, B};
    case 4: return {l, B};
    case 5: return {mx, t};
    case 6: return {mx, B};
    case 7: return {l, my};
    default: return {R, my};
    }
}

} // namespace

QRect square(const QRect& window, int handle)
{
    const QPoint c = centre(window, handle);
    return QRect(c.x() - 4, c.y() - 4, 8, 8);
}

Qt::CursorShape cursor(int handle)
{
    switch (handle) {
    case 1:
    case 3: return Qt::SizeFDiagCursor;
    case 2:
    case 4: return Qt::SizeBDiagCursor;
    case 5:
    case 6: return Qt::SizeVerCursor;
    default: return Qt::SizeHorCursor;
    }
}

int hit(const QRect& window, const QPoint& point)
{
    static const int kTestOrder[kCount] = {1, 3, 2, 4, 5, 6, 7, 8};
    int found = 0;
    // No early exit, so the last match counts; for a window of zero size, where all squares
    // coincide, that is 8.
    for (int handle : kTestOrder) {
        if (square(window, handle).contains(point))
            found = handle;
    }
    return found;
}

} // namespace WindowHandles
