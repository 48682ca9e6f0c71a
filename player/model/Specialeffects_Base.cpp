/*
 * Turns elapsed clock time into a progress fraction and draws bands of a source picture by it, as
 * rows or columns. Drawing goes through PixelOps, which clips it; what the bands leave uncovered
 * is either blackened or left as it was.
 */
#include "Specialeffects_Base.h"

#include "IClock.h"
#include "PixelOps.h"

#include <algorithm>

namespace {
// Also keeps the division in progress() away from zero.
constexpr unsigned kShortestMs = 1000;
}

Specialeffects_Base::Specialeffects_Base(const QRect&, unsigned durationMs, const IClock& clock)
    : duration_(std::max(durationMs, kShortestMs)), startTick_(clock.tickMs()), clock_(clock)
{
}

Specialeffects_Base::Progress Specialeffects_Base::progress() const
{
    // Elapsed time is held between 1 and the duration, so p is above 0 and ends at exactly 1. With
    // 2000 ms, 500 ms gives p 0.25 and result 1; from 2000 ms on, p is 1 and result 0.
    const int64_t since = clock_.tickMs() - startTick_;
    const int64_t elapsed = std::max<int64_t>(std::min<int64_t>(since, duration_), 1);
    const float p = float(elapsed) / float(duration_);
    return {p, elapsed != int64_t(duration_) ? 1 : 0};
}

void Specialeffects_Base::copyBand(Axis axis, QImage& dest, int destPos, const QImage& source, int sourcePos,
                                   int length, const QRect& rect)
{
    if (axis == Rows)
        PixelOps::copyBlock(dest, QPoint(0, destPos), source, QRect(0, sourcePos, rect.width(), length));
    else
        PixelOps::copyBlock(dest, QPoint(destPos, 0), source, QRect(sourcePos, 0, length, rect.height()));
}

void Specialeffects_Base::fillBlack(QImage& dest, const QRect& rect)
{
    PixelOps::fill(dest, rect, PixelOps::kBlack);
}

void Specialeffects_Base::drawOverBlack(Axis axis, QImage& dest, const QRect& rect, const QImage& source,
                                        const Band* bands, int count)
{
    // If the source covers rect, only the gaps between bands need black. Otherwise bands may be
    // clipped short, so all of rect is blackened first and fillSpan does nothing.
    const bool covered = source.rect().contains(rect);
    if (!covered)
        fillBlack(dest, rect);
    auto fillSpan = [&](int at, int length) {
        if (covered && length > 0)
            fillBlack(dest, axis == Rows ? QRect(rect.left(), at, rect.width(), length)
                                         : QRect(at, rect.top(), length, rect.height()));
    };
    // Bands must come in ascending dest order, as filledTo only moves forward. For rows 0 to 99
    // and one band at 20 of length 30, black goes to 0-19 and 50-99.
    int filledTo = axis == Rows ? rect.top() : rect.left();
    for (const Band* band = bands; band != bands + count; ++band) {
        if (band->length <= 0)
            continue;
        fillSpan(filledTo, band->dest - filledTo);
        filledTo = std::max(filledTo, band->dest + band->length);
        copyBand(axis, dest, band->dest, source, band->source, band->length, rect);
    }
    fillSpan(filledTo, (axis == Rows ? rect.bottom() : rect.right()) + 1 - filledTo);
}

int Specialeffects_Base::drawShutters(Axis axis, QImage& dest, const QRect& rect, const QImage& source,
                                      int stripCount, float stripSize)
{
    const Progress now = progress();
    const float a = now.p * stripSize;
    // With stripSize 40 and p 0.25, a hiding effect shows 30 pixels of each strip, a revealing one
    // 10.
    const int shown = hiding() ? int(stripSize - a) : int(a);
    const int pitch = int(stripSize);
    Band strips[kMostStrips];
    // Strips beyond the array's size are dropped.
    const int count = std::min(stripCount, kMostStrips);
    for (int i = 0; i < count; ++i)
        strips[i] = {i * pitch, i * pitch, shown};
    if (hiding()) {
        drawOverBlack(axis, dest, rect, source, strips, count);
        return now.result;
    }
    // When revealing, the destination's pixels between the strips stay.
    for (int i = 0; i < count; ++i)
        copyBand(axis, dest, strips[i].dest, source, strips[i].source, strips[i].length, rect);
    return now.result;
}
