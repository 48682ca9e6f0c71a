/*
 * Moves strips of the picture, each an eighth of the window high, apart downwards on reveal and
 * back up to the top on hide, where they shrink over black.
 */
#include "StraightenToBottom.h"

StraightenToBottom::StraightenToBottom(const QRect& window, unsigned durationMs, const IClock& clock)
    : Specialeffects_Base(window, durationMs, clock), stripHeight_(float(window.height()) * 0.125f)
{
}

int StraightenToBottom::draw(QImage& dest, const QRect& rect, const QImage& source, const QRect&)
{
    const Progress now = progress();
    const float g = stripHeight_;
    // With g 10 at half time, strip 2 shows source rows 20 to 24 at row 10.
    const float a = now.p * g;
    if (!hiding()) {
        for (int i = 0; i < stripCount_; ++i)
            copyBand(Rows, dest, int(float(i) * a), source, int(g * float(i)), int(a), rect);
        return now.result;
    }
    Band strips[8];
    for (int i = 0; i < stripCount_; ++i)
        strips[i] = {int(float(i * int(g)) - float(i) * a), int(g * float(i)), int(g - a)};
    drawOverBlack(Rows, dest, rect, source, strips, stripCount_);
    return now.result;
}
