/*
 * Holds at most one running transition, created and drawn by the shared services. startEffect puts
 * it in place, each drawEffect call draws a frame, and dropEffect destroys it once it ends, is
 * replaced or its holder goes away.
 */
#include "surface/SpecialeffectsEL.h"

#include "transitions/ISpecialeffects.h"
#include "transitions/Specialeffects_Base.h"
#include "transitions/SpecialeffectsServices.h"

#include <algorithm>

SpecialeffectsEL::SpecialeffectsEL() : services_(&SpecialeffectsServices::instance()) {}

SpecialeffectsEL::~SpecialeffectsEL()
{
    dropEffect();
}

int SpecialeffectsEL::startEffect(const QRect& window, int type, int durationMs, ISpecialeffects* callback,
                                  const IClock& clock)
{
    if (type == 0) {
        dropEffect();
        return -1;
    }
    // A negative time from a damaged record must not become a transition of 49 days.
    const unsigned duration = unsigned(std::max(durationMs, 0));
    const int direction = callback ? Specialeffects_Base::Hide : Specialeffects_Base::Reveal;
    // Created before the old one is dropped, so an unknown type leaves the running transition
    // going. The callback of a replaced transition is not told.
    Specialeffects_Base* effect = services_->create(window, type, duration, direction, clock);
    if (!effect)
        return -1;
    dropEffect();
    effect_ = effect;
    type_ = type;
    callback_ = callback;
    return 0;
}

bool SpecialeffectsEL::drawEffect(QImage& work, const QImage& picture)
{
    if (!effect_)
        return false;
    const QRect local = picture.rect();
    if (services_->draw(work, local, picture, local, effect_) == 0) {
        // Kept aside because dropEffect clears callback_. Dropping first lets transitionOver start
        // another transition without losing it.
        ISpecialeffects* callback = callback_;
        dropEffect();
        if (callback)
            callback->transitionOver();
    }
    return true;
}

void SpecialeffectsEL::dropEffect()
{
    if (effect_)
        services_->destroy(effect_);
    effect_ = nullptr;
    type_ = 0;
    callback_ = nullptr;
}
