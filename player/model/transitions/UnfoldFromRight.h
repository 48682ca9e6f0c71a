#pragma once

#include "transitions/Specialeffects_Base.h"

// Transition 22: the picture unrolls leftwards from the right edge.
class UnfoldFromRight final : public Specialeffects_Base {
public:
    UnfoldFromRight(const QRect& window, unsigned durationMs, const IClock& clock);
    int draw(QImage& dest, const QRect& rect, const QImage& source, const QRect& sourceRect) override;

private:
    float width_;
};
