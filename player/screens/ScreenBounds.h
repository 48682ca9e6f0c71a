#pragma once

#include <QList>
#include <QRect>

// The extent of a set of screen rectangles, as the container is fitted to them:
// the smallest left and top that are 0 or more (starting from the first
// rectangle's, so a negative first one stays), and the largest right and bottom
// edges (x + width, y + height).
struct ScreenBounds {
    int minX = 0;
    int minY = 0;
    int right = 0;
    int bottom = 0;
};

// Null for an empty list.
ScreenBounds boundsOf(const QList<QRect>& rects);
