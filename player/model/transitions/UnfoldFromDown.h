#pragma once

#include "transitions/Specialeffects_Base.h"

// Transition 20: the picture unrolls upwards from the bottom edge.
class UnfoldFromDown final : public Specialeffects_Base {
public:
    UnfoldFromDown(const QRect& window, unsigned durationMs, const IClock& clock);
    int draw(QImage& dest, const QRect& rect, const QImage& source, const QRect& sourceRect) override;

private:
    float height_;
};
