/*
 * Slides and stretches horizontal strips, each an eighth of the window's height, between a stack
 * at the top and their full places.
 */
#include "transitions/StraightenToBottom.h"

StraightenToBottom::StraightenToBottom(const QRect& window, unsigned durationMs, const IClock& clock)
    : Specialeffects_Base(window, durationMs, clock), stripHeight_(float(window.height()) * 0.125f)
{
}

int StraightenToBottom::draw(QImage& dest, const QRect& rect, const QImage& source, const QRect&)
{
    const Progress now = progress();
    const float g = stripHeight_;
    const float a = now.p * g;
    Band strips[stripCount_];
    for (int i = 0; i < stripCount_; ++i) {
        const int from = int(g * float(i));
        // With g = 100 and p = 0.25, strip 2 starts at row 50 with 25 rows on reveal, and at 150
        // with 75 on hide.
        strips[i] = hiding() ? Band{int(float(i * int(g)) - float(i) * a), from, int(g - a)}
                             : Band{int(float(i) * a), from, int(a)};
    }
    drawBands(Rows, dest, rect, source, strips, stripCount_, hiding());
    return now.result;
}
