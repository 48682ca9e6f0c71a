#pragma once

#include <QRect>
#include <Qt>

// The eight resize handles of a window on a screen view: 1 top-left, 2 top-right,
// 3 bottom-right, 4 bottom-left, 5 top middle, 6 bottom middle, 7 left middle,
// 8 right middle. Each is an 8 x 8 square around its point; they reach four pixels
// outside the window.
namespace WindowHandles {

constexpr int kCount = 8;

QRect square(const QRect& window, int handle);
Qt::CursorShape cursor(int handle);
// The handle under the point, 0 for none. Handles are tested in pairs (1 and 3,
// 2 and 4, 5 and 6, 7 and 8), a later hit overriding an earlier one.
int hit(const QRect& window, const QPoint& point);

} // namespace WindowHandles
