/*
 * Slides the picture down into the window from its top edge on reveal, its lowest rows first, and
 * out past the bottom edge over black on hide.
 */
#include "UnfoldFromTop.h"

UnfoldFromTop::UnfoldFromTop(const QRect& window, unsigned durationMs, const IClock& clock)
    : Specialeffects_Base(window, durationMs, clock), height_(float(window.height()))
{
}

int UnfoldFromTop::draw(QImage& dest, const QRect& rect, const QImage& source, const QRect&)
{
    const Progress now = progress();
    const float k = now.p * height_;
    const float rest = height_ - k;
    if (!hiding()) {
        copyBand(Rows, dest, 0, source, int(rest), int(k), rect);
        return now.result;
    }
    fillBlack(dest, rect);
    // Within the last twentieth nothing is copied, so the frame stays black.
    if (rest > height_ * 0.05f)
        copyBand(Rows, dest, int(k), source, 0, int(rest), rect);
    return now.result;
}
