#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <functional>

class DisplaySub;

// One part of a picture composed of parts, bottom first (see FrameComposer): where
// it draws, what it looks like now, and how it draws.
struct FrameLayer {
    // What it is: the same part keeps its owner from one picture to the next.
    const void* owner = nullptr;
    // Changes whenever what it draws would. An owner made where a deleted one lay
    // has its address: two layers of one owner with the same look (and place) must
    // draw the same, whichever object made them.
    uint64_t look = 0;
    // Where its drawing may land.
    QRect rect;
    // It writes every pixel of rect, whatever lay there.
    bool opaque = false;
    // A part of rect drawn alone is that part of all of it drawn.
    bool pixelByPixel = false;
    // Drawn whole into every picture made: each drawing moves it on.
    bool everyTime = false;
    // The surface whose picture it draws, if that is what it draws.
    DisplaySub* surface = nullptr;
    // Draws the layer onto the picture, only inside clip (all of it when it does not
    // draw pixel by pixel). Given the layer itself, so that most need hold nothing more.
    std::function<void(const FrameLayer& layer, QImage& picture, const QRect& clip)> draw;

    // The layer of a surface's picture at rect (the surface's own when none), as
    // present would draw it there; false when it would draw nothing. Commits a
    // waiting picture and draws a running transition's frame, as present does.
    // transparency: the one its picture is blended with, which belongs to its look.
    static bool ofSurface(DisplaySub& surface, const QRect* rect, uint8_t transparency, FrameLayer& layer);
    // A fill of rect with the colour 0xRRGGBB.
    static FrameLayer filled(const void* owner, const QRect& rect, uint32_t rgb);
};
