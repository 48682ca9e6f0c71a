#pragma once

#include "transitions/Specialeffects_Base.h"

// Transition 141: vertical blinds, the horizontal ones turned on their side.
class ShuttersWindow_Vertical final : public Specialeffects_Base {
public:
    ShuttersWindow_Vertical(const QRect& window, unsigned durationMs, const IClock& clock);
    int draw(QImage& dest, const QRect& rect, const QImage& source, const QRect& sourceRect) override;

private:
    int stripCount_;
    float stripWidth_;
};
