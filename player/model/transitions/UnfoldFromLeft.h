#pragma once

#include "transitions/Specialeffects_Base.h"

// Transition 23: the picture unrolls rightwards from the left edge.
class UnfoldFromLeft final : public Specialeffects_Base {
public:
    UnfoldFromLeft(const QRect& window, unsigned durationMs, const IClock& clock);
    int draw(QImage& dest, const QRect& rect, const QImage& source, const QRect& sourceRect) override;

private:
    float width_;
};
