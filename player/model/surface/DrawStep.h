#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

class DisplaySub;

// The ways a surface's picture is drawn onto its target. Each step draws the whole
// source picture into the destination rectangle and never outside it.
class DrawStep {
public:
    enum Kind {
        PlainCopy = 0,   // 1:1 copy to the rectangle's top-left
        AlphaBlend = 1,  // constant alpha 255 minus the window's transparency
        Transparent = 2, // black (0x000000) is the transparent colour
        CentredCrop = 3, // the surface's source rectangle, centred
        Rotate = 4,      // turned by the material's RotateVal
    };

    // The corners of the rotated picture, already moved onto the destination rectangle.
    struct Parallelogram {
        QPoint topLeft;
        QPoint topRight;
        QPoint bottomLeft;
    };

    static Kind fromNumber(int number);
    static void draw(Kind kind, QImage& dest, const QImage& source, const DisplaySub& surface, const QRect& destRect);
    // Whether each pixel the step draws depends on that pixel of the source and of
    // the destination alone, so that drawing a part of the rectangle gives there
    // what drawing all of it would.
    static bool drawsPixelByPixel(Kind kind, const DisplaySub& surface);
    // Whether the step writes every pixel of the rectangle, whatever lay there,
    // given a source of the rectangle's size.
    static bool coversRect(Kind kind, const DisplaySub& surface);
    // draw, only inside clip; for the steps that draw pixel by pixel.
    static void drawPart(Kind kind, QImage& dest, const QImage& source, const DisplaySub& surface,
                         const QRect& destRect, const QRect& clip);
    static Parallelogram rotated(const QRect& destRect, int degrees);

private:
    static void blend(QImage& dest, const QImage& source, int alpha, const QRect& destRect);
    static void centredCrop(QImage& dest, const QImage& source, const QRect& shown, const QRect& destRect,
                            const QRect& clip);
    static void rotate(QImage& dest, const QImage& source, int degrees, const QRect& destRect);
};
