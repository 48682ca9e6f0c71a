#pragma once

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

    // The block copy and the black fill of every transition; origins are the
    // pictures' own (0, 0).
    static void copyBand(Axis axis, QImage& dest, int destPos, const QImage& source, int sourcePos, int length,
                         const QRect& rect);
    static void fillBlack(QImage& dest, const QRect& rect);

    // The most strips a transition cuts the picture into.
    static constexpr int kMostStrips = 27;

    // One band of the picture copied along the axis.
    struct Band {
        int dest;
        int source;
        int length;
    };
    // Hiding frames: the bands (in rising dest order) over black. When the picture
    // covers the rectangle only what no band covers is filled, so no pixel is
    // written twice.
    static void drawOverBlack(Axis axis, QImage& dest, const QRect& rect, const QImage& source, const Band* bands,
                              int count);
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
