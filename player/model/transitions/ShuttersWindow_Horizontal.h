#pragma once

#include "transitions/Specialeffects_Base.h"

// Transition 140: horizontal blinds that open (reveal) or close (hide) together.
class ShuttersWindow_Horizontal final : public Specialeffects_Base {
public:
    ShuttersWindow_Horizontal(const QRect& window, unsigned durationMs, const IClock& clock);
    int draw(QImage& dest, const QRect& rect, const QImage& source, const QRect& sourceRect) override;

    // Strips for a window of this extent: one less than the smallest divisor from 8
    // to 27, or 27 when none of them divides it.
    static int stripCountFor(int extent);

private:
    int stripCount_;
    float stripHeight_;
};
