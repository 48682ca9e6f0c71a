/*
 * Turns the transition's progress into one column band per draw call, split according to the
 * window width.
 */
#include "transitions/UnfoldFromRight.h"

UnfoldFromRight::UnfoldFromRight(const QRect& window, unsigned durationMs, const IClock& clock)
    : Specialeffects_Base(window, durationMs, clock), width_(float(window.width()))
{
}

int UnfoldFromRight::draw(QImage& dest, const QRect& rect, const QImage& source, const QRect&)
{
    const Progress now = progress();
    const float k = now.p * width_;
    const int rest = int(width_ - k);
    // A remainder of 5% or less counts as 0: with width 100, a rest of 4 becomes 0.
    const bool restShows = float(rest) > width_ * 0.05f;
    const Band band = hiding() ? Band{0, int(k), restShows ? rest : 0} : Band{restShows ? rest : 0, 0, int(k)};
    drawBands(Columns, dest, rect, source, &band, 1, hiding());
    return now.result;
}
