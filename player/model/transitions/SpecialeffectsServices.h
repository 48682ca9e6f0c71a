/*
 * Declares the process-wide transition factory, reached through instance() because its constructor
 * is private.
 */
#pragma once

#include "transitions/ISpecialeffectsServices.h"

#include <array>

// The one transition maker of the process. Ids: 140, 141, 20, 21, 22, 23, 81, 40;
// 1 picks one of them at random.
class SpecialeffectsServices final : public ISpecialeffectsServices {
public:
    static constexpr int kRandom = 1;
    // Each id needs a case in make(), or a random pick could yield null. The random pick also
    // relies on there being exactly eight entries.
    static constexpr std::array<int, 8> kIds{140, 141, 20, 21, 22, 23, 81, 40};

    static SpecialeffectsServices& instance();

    Specialeffects_Base* create(const QRect& window, int id, unsigned durationMs, int direction,
                                const IClock& clock) override;
    int draw(QImage& dest, const QRect& rect, const QImage& source, const QRect& sourceRect,
             Specialeffects_Base* effect) override;
    void destroy(Specialeffects_Base* effect) override;

private:
    SpecialeffectsServices() = default;
};
