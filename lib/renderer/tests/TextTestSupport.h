#pragma once

#include "CTextAnimator.h"

#include <cstdint>
#include <memory>

constexpr float kStep = 2.0f / 83;  // the step of speed 10

// Glyphs one em wide and one em tall, their box centred at (0.5, 0.5), for laying out
// text without fonts.
class SquareGlyphs : public GlyphMetricsSource {
public:
    GlyphMetrics metrics(const TextGlyph&) override { return {1, 1, 0.5f, 0.5f}; }
};

// An animator on square glyphs whose tick count the test moves by hand.
struct AnimatorBench {
    SquareGlyphs glyphs;
    std::uint32_t now = 1000;
    CTextAnimator animator{glyphs, [this] { return now; }};

    // Frames until the effect finishes, at most `limit`; -1 when it never does.
    int framesToFinish(int limit, std::uint32_t msPerFrame = 0)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            animator.animate();
            if (animator.finished())
                return frame;
            now += msPerFrame;
        }
        return -1;
    }
};

// A record for an area of 1000 × 1000 pixels whose glyphs are 100 pixels (0.2 units) wide.
inline TextEffectParam squareRecord(const QString& text, int effect, int variant = 402)
{
    TextEffectParam p;
    p.text = text;
    p.fontSize = 100;
    p.effect = effect;
    p.variant = variant;
    p.width = 1000;
    p.height = 1000;
    p.topOffset = 400;
    p.speed = 10;
    p.pauseMs = 0;
    p.colours = {0xFFFFFF};
    return p;
}
