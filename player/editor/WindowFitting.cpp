/*
 * Fits a window's rectangle to an area by one ordered chain of rules, and separately pulls a
 * restored window back axis by axis. In the chain an edge that only touches the border does not
 * count as overflow, and the first matching rule ends the search.
 */
#include "WindowFitting.h"

#include "records/WindowData.h"

#include <algorithm>

namespace {

// One axis of a restored window: its start and length on a screen side.
void keepOnSide(int& start, int& length, int side)
{
    if (start < 0) {
        start = 0;
        return;
    }
    // With side 256, start 200 and length 100 end at 300, so start becomes 156.
    length = std::min(length, side);
    if (start + length > side)
        start = side - length;
}

} // namespace

void fitWindowToArea(WindowData& window, const QSize& area)
{
    const int W = area.width();
    const int H = area.height();
    if (window.Maximize) {
        window.width = W;
        window.height = H;
        window.LeftBorder = 0;
        window.TopBorder = 0;
        // Leaves before x and y are written, so the remembered position survives maximising.
        return;
    }
    int L = window.LeftBorder;
    int T = window.TopBorder;
    const bool R = L + window.width > W;
    const bool B = T + window.height > H;
    if (L < 0 && T < 0) {
        L = 0;
        T = 0;
    } else if (L < 0 && T > 0 && !B) {
        L = 0;
    } else if (L >= 0 && !R && T < 0) {
        T = 0;
    } else if (L > 0 && R && T < 0) {
        L = W - window.width;
        T = 0;
    } else if (L < 0 && B) {
        L = 0;
        T = H - window.height;
    } else if (R && B) {
        // The window is moved by its old size and then takes the whole area.
        L = W - window.width;
        T = H - window.height;
        window.width = W;
        window.height = H;
    } else if (R) {
        // Overflow on the right alone stretches: left 200, width 100 in 256 becomes left 0, width
        // 256.
        window.width = W;
        L = 0;
    } else if (B) {
        window.height = H;
        T = 0;
    }
    window.LeftBorder = window.x = L;
    window.TopBorder = window.y = T;
}

void keepRestoredWindowOnScreen(WindowData& window, const QSize& screen)
{
    keepOnSide(window.x, window.width, screen.width());
    keepOnSide(window.y, window.height, screen.height());
}
