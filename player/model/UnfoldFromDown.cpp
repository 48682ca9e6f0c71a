/*
 * Slides the whole picture up into the window from its bottom edge on reveal, and on up past the
 * top edge over black on hide.
 */
#include "UnfoldFromDown.h"

UnfoldFromDown::UnfoldFromDown(const QRect& window, unsigned durationMs, const IClock& clock)
    : Specialeffects_Base(window, durationMs, clock), height_(float(window.height()))
{
}

int UnfoldFromDown::draw(QImage& dest, const QRect& rect, const QImage& source, const QRect&)
{
    const Progress now = progress();
    const float k = now.p * height_;
    const float rest = height_ - k;
    if (!hiding()) {
        copyBand(Rows, dest, int(rest), source, 0, int(k), rect);
        return now.result;
    }
    // At height 100 the last 5 rows are dropped, leaving only black.
    const Band band{0, int(k), rest > height_ * 0.05f ? int(rest) : 0};
    drawOverBlack(Rows, dest, rect, source, &band, 1);
    return now.result;
}
