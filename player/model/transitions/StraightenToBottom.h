#pragma once

#include "transitions/Specialeffects_Base.h"

// Transition 81: eight strips that slide down into place, each stretching from the top.
class StraightenToBottom final : public Specialeffects_Base {
public:
    StraightenToBottom(const QRect& window, unsigned durationMs, const IClock& clock);
    int draw(QImage& dest, const QRect& rect, const QImage& source, const QRect& sourceRect) override;

private:
    static constexpr int stripCount_ = 8;
    float stripHeight_;
};
