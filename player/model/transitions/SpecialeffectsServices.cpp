/*
 * Turns a transition id into an effect object, forwards each frame to it and deletes it at the
 * end. The caller owns what create returns and hands it back through destroy. An effect takes its
 * start time while being constructed, so its time runs from create, not from the first draw. It
 * also keeps a reference to the clock, which must outlive it.
 */
#include "transitions/SpecialeffectsServices.h"

#include "transitions/ShuttersWindow_Horizontal.h"
#include "transitions/ShuttersWindow_Vertical.h"
#include "transitions/SpecialeffectsGradientFade.h"
#include "transitions/StraightenToBottom.h"
#include "transitions/UnfoldFromDown.h"
#include "transitions/UnfoldFromLeft.h"
#include "transitions/UnfoldFromRight.h"
#include "transitions/UnfoldFromTop.h"

#include <QRandomGenerator>

namespace {

Specialeffects_Base* make(int id, const QRect& window, unsigned durationMs, const IClock& clock)
{
    switch (id) {
    case 140: return new ShuttersWindow_Horizontal(window, durationMs, clock);
    case 141: return new ShuttersWindow_Vertical(window, durationMs, clock);
    case 20: return new UnfoldFromDown(window, durationMs, clock);
    case 21: return new UnfoldFromTop(window, durationMs, clock);
    case 22: return new UnfoldFromRight(window, durationMs, clock);
    case 23: return new UnfoldFromLeft(window, durationMs, clock);
    case 81: return new StraightenToBottom(window, durationMs, clock);
    case 40: return new SpecialeffectsGradientFade(window, durationMs, clock);
    default: return nullptr;
    }
}

} // namespace

SpecialeffectsServices& SpecialeffectsServices::instance()
{
    static SpecialeffectsServices services;
    return services;
}

Specialeffects_Base* SpecialeffectsServices::create(const QRect& window, int id, unsigned durationMs, int direction,
                                                    const IClock& clock)
{
    if (id == kRandom)
        id = kIds[QRandomGenerator::global()->generate() & 7];
    Specialeffects_Base* effect = make(id, window, durationMs, clock);
    // Effects are constructed as reveals, so the direction must be set before the first draw.
    if (effect)
        effect->setDirection(direction);
    return effect;
}

int SpecialeffectsServices::draw(QImage& dest, const QRect& rect, const QImage& source, const QRect& sourceRect,
                                 Specialeffects_Base* effect)
{
    // The effect is dereferenced unchecked, so a null from create must not be passed here.
    return effect->draw(dest, rect, source, sourceRect);
}

void SpecialeffectsServices::destroy(Specialeffects_Base* effect)
{
    delete effect;
}
