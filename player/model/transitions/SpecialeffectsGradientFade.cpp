/*
 * Fades by scaling the whole picture with one alpha per frame, derived from the elapsed time.
 */
#include "transitions/SpecialeffectsGradientFade.h"

#include "transitions/PixelOps.h"

SpecialeffectsGradientFade::SpecialeffectsGradientFade(const QRect& window, unsigned durationMs, const IClock& clock)
    : Specialeffects_Base(window, durationMs, clock)
{
}

int SpecialeffectsGradientFade::draw(QImage& dest, const QRect& rect, const QImage& source, const QRect& sourceRect)
{
    const Progress now = progress();
    const float rise = now.p * float(maxAlpha_);
    // The fraction is dropped when alpha is passed on: a quarter of the way through, a reveal uses
    // 63 (63.75) and a hide 191 (191.25).
    const float x = hiding() ? float(maxAlpha_) - rise : rise;
    // Blending onto black is scaling the picture; only what it leaves uncovered is filled.
    if (!QRect(rect.topLeft(), sourceRect.size()).contains(rect))
        fillBlack(dest, rect);
    PixelOps::scaleOntoBlack(dest, rect.topLeft(), source, sourceRect, int(x));
    return now.result;
}
