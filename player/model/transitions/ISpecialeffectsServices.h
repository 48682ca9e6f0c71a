#pragma once

#include <QImage>
#include <QRect>

class IClock;
class Specialeffects_Base;

// Makes, draws and destroys transitions by their ids.
class ISpecialeffectsServices {
public:
    virtual ~ISpecialeffectsServices() = default;
    // A new transition for a window of this rectangle, timed by the clock; null for an
    // unknown id.
    virtual Specialeffects_Base* create(const QRect& window, int id, unsigned durationMs, int direction,
                                        const IClock& clock) = 0;
    virtual int draw(QImage& dest, const QRect& rect, const QImage& source, const QRect& sourceRect,
                     Specialeffects_Base* effect) = 0;
    virtual void destroy(Specialeffects_Base* effect) = 0;
};
