/*
 * Draws the blinds along x: the strip count comes from the window's width by the same divisor rule
 * as the horizontal blinds, so 1920 gives 7 strips, and drawing goes through the shared base
 * routine.
 */
#include "transitions/ShuttersWindow_Vertical.h"

#include "transitions/ShuttersWindow_Horizontal.h"

ShuttersWindow_Vertical::ShuttersWindow_Vertical(const QRect& window, unsigned durationMs, const IClock& clock)
    : Specialeffects_Base(window, durationMs, clock),
      stripCount_(ShuttersWindow_Horizontal::stripCountFor(window.width())),
      stripWidth_(float(window.width()) / float(stripCount_))
{
}

int ShuttersWindow_Vertical::draw(QImage& dest, const QRect& rect, const QImage& source, const QRect&)
{
    return drawShutters(Columns, dest, rect, source, stripCount_, stripWidth_);
}
