#pragma once

// Told when a transition it asked for is over; a window posts itself event 20 from
// here and moves on to its next material.
class ISpecialeffects {
public:
    virtual ~ISpecialeffects() = default;
    virtual void transitionOver() = 0;
};
