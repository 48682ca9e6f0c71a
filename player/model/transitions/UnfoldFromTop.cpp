/*
 * Turns the transition's progress into one row band per draw call, split according to the window
 * height.
 */
#include "transitions/UnfoldFromTop.h"

UnfoldFromTop::UnfoldFromTop(const QRect& window, unsigned durationMs, const IClock& clock)
    : Specialeffects_Base(window, durationMs, clock), height_(float(window.height()))
{
}

int UnfoldFromTop::draw(QImage& dest, const QRect& rect, const QImage& source, const QRect&)
{
    const Progress now = progress();
    const float k = now.p * height_;
    const float rest = height_ - k;
    // With height 100, hiding at p 0.25 gives {25, 0, 75}; a rest below 5 becomes 0.
    const Band band = hiding() ? Band{int(k), 0, rest > height_ * 0.05f ? int(rest) : 0} : Band{0, int(rest), int(k)};
    drawBands(Rows, dest, rect, source, &band, 1, hiding());
    return now.result;
}
