#pragma once

#include "TextSettings.h"

#include <vector>

// The colour effects 0 to 41 of the colourful text: the colour each glyph is built
// with, and the overlay multiplied over the finished glyphs. The overlay counters
// (fade, jump, moving gradient) belong to one animator and advance once per drawn
// frame; a new record does not reset them.
class ColourEffects {
public:
    struct Rgba {
        float red = 0;
        float green = 0;
        float blue = 0;
        float alpha = 1;
    };
    // A band from x to x + width, coloured from `from` at its left to `to` at its right,
    // spanning y -1..1.
    struct Band {
        float x = 0;
        float width = 0;
        Rgba from;
        Rgba to;
    };
    struct Overlay {
        enum class Blend { Multiply, ByAlpha };
        Blend blend = Blend::Multiply;
        float angle = 0;  // degrees about z
        float scale = 1;  // on x and y
        std::vector<Band> bands;
        bool empty() const { return bands.empty(); }
    };

    // The colour of glyph k of n.
    static Rgba glyphColour(const TextSettings& settings, int k, int n);
    // Whether the colour effect draws an overlay at all (1 to 34, 41).
    static bool hasOverlay(int colourEffect);

    // This frame's overlay; advances the counter of the effect it draws.
    Overlay nextOverlay(const TextSettings& settings);

    int fadeStep() const { return fadeStep_; }
    int jumpFrames() const { return jumpFrames_; }
    int jumpIndex() const { return jumpIndex_; }
    float rainbowOffset() const { return rainbowOffset_; }

private:
    Overlay fade(const std::vector<TextColour>& colours);
    Overlay jump(const std::vector<TextColour>& colours);
    Overlay movingGradient(const std::vector<TextColour>& colours, float step);

    int fadeStep_ = 0;
    int jumpFrames_ = 0;
    int jumpIndex_ = 0;
    float rainbowOffset_ = 0;
    bool rainbowStarted_ = false;
};
