/*
 * Converts between window records and rectangles and moves windows that stick out of a screen.
 * fitInto only computes the rule and the new corner; applyFit writes them into the record.
 */
#include "WindowGeometry.h"

#include "records/WindowData.h"

#include <algorithm>

namespace WindowGeometry {

QRect rectOf(const WindowData& window)
{
    return QRect(window.LeftBorder, window.TopBorder, window.width, window.height);
}

void moveTo(WindowData& window, const QPoint& topLeft)
{
    window.LeftBorder = window.x = topLeft.x();
    window.TopBorder = window.y = topLeft.y();
}

Fit fitInto(const QRect& window, const QSize& screen, Rule5Top rule5Top)
{
    // R and D lie one past the last pixel, so a window with R == sw still fits.
    const int L = window.x(), T = window.y(), W = window.width(), H = window.height();
    const int R = L + W, D = T + H;
    const int sw = screen.width(), sh = screen.height();
    const int alignedLeft = std::max(sw - W, 0);
    const int alignedTop = std::max(sh - H, 0);
    // The first matching rule wins, so the order matters. On a 200 x 100 screen, a 100 x 50 window
    // at (150, 20) reaches rule 8 and goes to (100, 20).
    if (L < 0 && T < 0)
        return {1, {0, 0}};
    if (L < 0 && T > 0 && D <= sh)
        return {2, {0, T}};
    if (L >= 0 && R <= sw && T < 0)
        return {3, {L, 0}};
    if (L > 0 && R > sw && T < 0)
        return {4, {alignedLeft, 0}};
    // For a window 150 high on a screen 100 high, the top becomes 0, or -50 when unfloored.
    if (L < 0 && D > sh)
        return {5, {0, rule5Top == Rule5Top::FloorAtZero ? alignedTop : sh - H}};
    if (R > sw && D > sh)
        return {6, {alignedLeft, alignedTop}};
    if (R <= sw && D > sh)
        return {7, {L, alignedTop}};
    if (R > sw && D <= sh)
        return {8, {alignedLeft, T}};
    // Only windows with T == 0 get this far with a negative L.
    if (L < 0)
        return {9, {0, 0}};
    return {10, {L, T}};
}

int applyFit(WindowData& window, const QSize& screen, Rule5Top rule5Top)
{
    const Fit fit = fitInto(rectOf(window), screen, rule5Top);
    if (fit.rule == 10)
        return fit.rule;
    moveTo(window, fit.topLeft);
    // An oversized window was aligned to 0, so the cap makes it fill the screen exactly.
    if (fit.rule == 6 || fit.rule == 8)
        window.width = std::min(window.width, screen.width());
    if (fit.rule == 6 || fit.rule == 7)
        window.height = std::min(window.height, screen.height());
    return fit.rule;
}

} // namespace WindowGeometry
