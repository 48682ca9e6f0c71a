#pragma once

#include "transitions/Specialeffects_Base.h"

// Transition 40: the picture fades in from black (reveal) or out to black (hide).
class SpecialeffectsGradientFade final : public Specialeffects_Base {
public:
    SpecialeffectsGradientFade(const QRect& window, unsigned durationMs, const IClock& clock);
    int draw(QImage& dest, const QRect& rect, const QImage& source, const QRect& sourceRect) override;

private:
    int maxAlpha_ = 255;
};
