/*
 * Computes the rectangle extent that a container is fitted to, in one pass over the screens.
 */
#include "ScreenBounds.h"

#include <algorithm>

ScreenBounds boundsOf(const QList<QRect>& rects)
{
    ScreenBounds bounds;
    if (rects.isEmpty())
        return bounds;
    const QRect& first = rects.first();
    bounds = {first.x(), first.y(), first.x() + first.width(), first.y() + first.height()};
    for (const QRect& rect : rects) {
        // With lefts of 40, -10 and 20, minX goes from 40 to 20 and the -10 is passed over.
        if (rect.x() >= 0)
            bounds.minX = std::min(bounds.minX, rect.x());
        if (rect.y() >= 0)
            bounds.minY = std::min(bounds.minY, rect.y());
        bounds.right = std::max(bounds.right, rect.x() + rect.width());
        bounds.bottom = std::max(bounds.bottom, rect.y() + rect.height());
    }
    return bounds;
}
