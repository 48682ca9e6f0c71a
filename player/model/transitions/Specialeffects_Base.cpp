/*
 * Supplies the timing and strip drawing that the transitions share. A draw asks for the progress
 * once, works out its bands from it, has them copied, and returns the progress result. Nothing is
 * carried from frame to frame, so a late or skipped draw simply shows the state for the current
 * tick.
 */
#include "transitions/Specialeffects_Base.h"

#include "IClock.h"
#include "transitions/PixelOps.h"

#include <algorithm>

namespace {
constexpr unsigned kShortestMs = 1000;
}

Specialeffects_Base::Specialeffects_Base(const QRect&, unsigned durationMs, const IClock& clock)
    : duration_(std::max(durationMs, kShortestMs)), startTick_(clock.tickMs()), clock_(clock)
{
}

Specialeffects_Base::Progress Specialeffects_Base::progress() const
{
    const int64_t since = clock_.tickMs() - startTick_;
    // Clamping to 1..duration keeps p above 0 even on the starting tick and holds it at 1 after
    // the end. With a duration of 2000, 500 ms gives p = 0.25 and result 1; 2000 ms or more gives
    // p = 1 and result 0.
    const int64_t elapsed = std::max<int64_t>(std::min<int64_t>(since, duration_), 1);
    const float p = float(elapsed) / float(duration_);
    return {p, elapsed != int64_t(duration_) ? 1 : 0};
}

void Specialeffects_Base::fillBlack(QImage& dest, const QRect& rect)
{
    PixelOps::fill(dest, rect, PixelOps::kBlack);
}

void Specialeffects_Base::drawBands(Axis axis, QImage& dest, const QRect& rect, const QImage& source,
                                    const Band* bands, int count, bool overBlack)
{
    // If the picture does not cover the rectangle, everything is blackened first and the bands go
    // on top; otherwise only the gaps are filled.
    const bool covered = source.rect().contains(rect);
    if (overBlack && !covered)
        fillBlack(dest, rect);
    const bool fillGaps = overBlack && covered;
    if (axis == Columns) {
        PixelOps::copySpans(dest, source, rect, bands, count, fillGaps);
        return;
    }
    auto fillRows = [&](int top, int height) {
        if (fillGaps && height > 0)
            fillBlack(dest, QRect(rect.left(), top, rect.width(), height));
    };
    int filledTo = rect.top();
    for (const Band* band = bands; band != bands + count; ++band) {
        if (band->length <= 0)
            continue;
        fillRows(filledTo, band->dest - filledTo);
        filledTo = std::max(filledTo, band->dest + band->length);
        PixelOps::copyBlock(dest, QPoint(0, band->dest), source, QRect(0, band->source, rect.width(), band->length));
    }
    fillRows(filledTo, rect.bottom() + 1 - filledTo);
}

int Specialeffects_Base::drawShutters(Axis axis, QImage& dest, const QRect& rect, const QImage& source,
                                      int stripCount, float stripSize)
{
    const Progress now = progress();
    const float a = now.p * stripSize;
    const int shown = hiding() ? int(stripSize - a) : int(a);
    const int pitch = int(stripSize);
    Band strips[kMostStrips];
    const int count = std::min(stripCount, kMostStrips);
    // Source and destination offsets are equal, so the picture stands still while the strips open.
    // For 7 strips of 102.86 pixels at p = 0.25, the pitch is 102 and 25 pixels show on reveal, 77
    // on hide.
    for (int i = 0; i < count; ++i)
        strips[i] = {i * pitch, i * pitch, shown};
    drawBands(axis, dest, rect, source, strips, count, hiding());
    return now.result;
}
