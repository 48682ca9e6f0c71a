/*
 * Turns the transition's progress into one row band per draw call, split according to the window
 * height.
 */
#include "transitions/UnfoldFromDown.h"

UnfoldFromDown::UnfoldFromDown(const QRect& window, unsigned durationMs, const IClock& clock)
    : Specialeffects_Base(window, durationMs, clock), height_(float(window.height()))
{
}

int UnfoldFromDown::draw(QImage& dest, const QRect& rect, const QImage& source, const QRect&)
{
    const Progress now = progress();
    const float k = now.p * height_;
    const float rest = height_ - k;
    // With height 100 and p 0.25, showing gives {75, 0, 25} and hiding gives {0, 25, 75}.
    const Band band = hiding() ? Band{0, int(k), rest > height_ * 0.05f ? int(rest) : 0} : Band{int(rest), 0, int(k)};
    drawBands(Rows, dest, rect, source, &band, 1, hiding());
    return now.result;
}
