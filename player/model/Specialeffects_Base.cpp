#include "Specialeffects_Base.h"

#include "IClock.h"
#include "PixelOps.h"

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

int Specialeffects_Base::drawShutters(Axis axis, QImage& dest, const QRect& rect, const QImage& source,
                                      int stripCount, float stripSize)
{
    const Progress now = progress();
    const float a = now.p * stripSize;
    const int shown = hiding() ? int(stripSize - a) : int(a);
    if (hiding())
        fillBlack(dest, rect);
    const int pitch = int(stripSize);
    for (int i = 0; i < stripCount; ++i)
        copyBand(axis, dest, i * pitch, source, i * pitch, shown, rect);
    return now.result;
}
