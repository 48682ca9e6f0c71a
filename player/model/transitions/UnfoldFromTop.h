#pragma once

#include "transitions/Specialeffects_Base.h"

// Transition 21: the picture unrolls downwards from the top edge.
class UnfoldFromTop final : public Specialeffects_Base {
public:
    UnfoldFromTop(const QRect& window, unsigned durationMs, const IClock& clock);
    int draw(QImage& dest, const QRect& rect, const QImage& source, const QRect& sourceRect) override;

private:
    float height_;
};
