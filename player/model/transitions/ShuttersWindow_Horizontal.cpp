/*
 * Cuts the window's height into strips once, at construction, and leaves each frame to the shared
 * blinds drawing, which reads the picture from its own origin and ignores the source rectangle.
 */
#include "transitions/ShuttersWindow_Horizontal.h"

ShuttersWindow_Horizontal::ShuttersWindow_Horizontal(const QRect& window, unsigned durationMs, const IClock& clock)
    : Specialeffects_Base(window, durationMs, clock),
      stripCount_(stripCountFor(window.height())),
      stripHeight_(float(window.height()) / float(stripCount_))
{
}

int ShuttersWindow_Horizontal::stripCountFor(int extent)
{
    // A height of 1080 divides by 8 and gives 7 strips; 1366 has no divisor in the range and gives
    // 27.
    for (int d = 8; d <= 27; ++d)
        if (extent % d == 0)
            return d - 1;
    return 27;
}

int ShuttersWindow_Horizontal::draw(QImage& dest, const QRect& rect, const QImage& source, const QRect&)
{
    return drawShutters(Rows, dest, rect, source, stripCount_, stripHeight_);
}
