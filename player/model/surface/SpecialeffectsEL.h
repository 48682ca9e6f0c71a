#pragma once

#include <QImage>
#include <QRect>

class IClock;
class ISpecialeffects;
class ISpecialeffectsServices;
class Specialeffects_Base;

// The transition hook of a drawing surface: holds the transition that runs on it and
// draws its frames until it reports that it is over, then tells whoever asked for
// it, once.
class SpecialeffectsEL {
public:
    // The id of the running transition, 0 when none.
    int transitionType() const { return type_; }

protected:
    SpecialeffectsEL();
    ~SpecialeffectsEL();
    SpecialeffectsEL(const SpecialeffectsEL&) = delete;
    SpecialeffectsEL& operator=(const SpecialeffectsEL&) = delete;

    // Replaces the running transition with a new one; type 0 or an unknown type: -1.
    int startEffect(const QRect& window, int type, int durationMs, ISpecialeffects* callback, const IClock& clock);
    // Draws the running transition's current frame of the picture into the work
    // picture; true when it drew, also for the last frame of one that just ended.
    bool drawEffect(QImage& work, const QImage& picture);

private:
    void dropEffect();

    ISpecialeffectsServices* services_;
    Specialeffects_Base* effect_ = nullptr;
    int type_ = 0;
    ISpecialeffects* callback_ = nullptr;
};
