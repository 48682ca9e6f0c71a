#pragma once

#include "transitions/PixelOps.h"

#include <QImage>
#include <QRect>

#include <cstdint>

class IClock;

// A transition: draws one frame of a material entering (reveal) or leaving (hide) its
// window from the time elapsed since it was made, never from sleeps, so the clock
// alone decides every frame.
class Specialeffects_Base {
public:
    enum Direction { Hide = 0, Reveal = 1 };

    Specialeffects_Base(const QRect& window, unsigned durationMs, const IClock& clock);
    virtual ~Specialeffects_Base() = default;
    Specialeffects_Base(const Specialeffects_Base&) = delete;
    Specialeffects_Base& operator=(const Specialeffects_Base&) = delete;

    // Draws the current frame of the source into the destination; 1 while the
    // transition runs, 0 once its time is over (that last frame is still drawn).
    virtual int draw(QImage& dest, const QRect& rect, const QImage& source, const QRect& sourceRect) = 0;

    unsigned duration() const { return duration_; }
    int direction() const { return direction_; }
    void setDirection(int direction) { direction_ = direction; }

protected:
    struct Progress {
        float p;      // elapsed / duration, above 0, at most 1
        int result;   // what draw returns: 1 while running, 0 at the end
    };
    Progress progress() const;
    bool hiding() const { return direction_ == Hide; }

    // Rows run along y across the rectangle's width, columns along x down its height.
    enum Axis { Rows, Columns };

    using Band = PixelOps::Span;
    // The most strips a transition cuts the picture into.
    static constexpr int kMostStrips = 27;

    static void fillBlack(QImage& dest, const QRect& rect);
    // Copies bands of the picture along the axis (in rising dest order, origins the
    // pictures' own (0, 0)); overBlack: black wherever no band lands. When the
    // picture covers the rectangle, no pixel is written twice.
    static void drawBands(Axis axis, QImage& dest, const QRect& rect, const QImage& source, const Band* bands,
                          int count, bool overBlack);
    // Blinds: strips of the given size at whole-pixel pitch, each opening (reveal) or
    // closing (hide) with the progress.
    int drawShutters(Axis axis, QImage& dest, const QRect& rect, const QImage& source, int stripCount,
                     float stripSize);

private:
    unsigned duration_;
    int64_t startTick_;
    int direction_ = Reveal;
    const IClock& clock_;
};
