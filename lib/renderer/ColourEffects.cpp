/*
 * Works out the colours of text effects: a fixed colour for each glyph, and for each frame a set
 * of coloured bands to lay over the text. nextOverlay() picks the kind by number range: still
 * gradients up to 20, then fade, jump and moving gradients, with 41 as an edge mask. The fade,
 * jump and moving kinds step their own counters inside that call, so calling it twice for one
 * frame doubles their speed.
 */
#include "ColourEffects.h"

#include <cmath>

namespace {

constexpr int kFadeSteps = 100;       // steps from one colour to the next
constexpr int kJumpFrames = 49;       // a colour stays until the count passes this
constexpr float kSqrt2 = 1.41421356f;

ColourEffects::Rgba rgba(const TextColour& c)
{
    return {c.red, c.green, c.blue, 1};
}

ColourEffects::Rgba mix(const TextColour& a, const TextColour& b, float t)
{
    return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t, a.blue + (b.blue - a.blue) * t, 1};
}

ColourEffects::Overlay wholeArea(const ColourEffects::Rgba& colour)
{
    ColourEffects::Overlay overlay;
    overlay.bands.push_back({-1, 2, colour, colour});
    return overlay;
}

// Bands of width s through the colours, the first starting at x.
std::vector<ColourEffects::Band> gradient(const std::vector<TextColour>& colours, float x, float s)
{
    // Testing i + 1 against the size keeps an empty list from wrapping below zero; fewer than two
    // colours give no bands.
    std::vector<ColourEffects::Band> bands;
    for (size_t i = 0; i + 1 < colours.size(); ++i)
        bands.push_back({x + s * static_cast<float>(i), s, rgba(colours[i]), rgba(colours[i + 1])});
    return bands;
}

// The turn of each group of five: left to right, bottom to top, and the two diagonals
// enlarged to cover the corners.
void turn(ColourEffects::Overlay& overlay, int group)
{
    // The group indexes this table directly, so it must be 0 to 3.
    static const float angles[] = {0, 90, 45, -45};
    overlay.angle = angles[group];
    overlay.scale = group >= 2 ? kSqrt2 : 1;
}

ColourEffects::Overlay edgeMask(const TextSettings& settings)
{
    ColourEffects::Overlay overlay;
    overlay.blend = ColourEffects::Overlay::Blend::ByAlpha;
    if (!settings.horizontalScroll() && !settings.verticalScroll())
        return overlay;
    const ColourEffects::Rgba clear{0, 0, 0, 0};
    const ColourEffects::Rgba solid{0, 0, 0, 1};
    // Alpha climbs from 0 to 1 over -1 to -0.7, stays 1 up to 0.7 and falls back to 0 at 1, so
    // scrolling text fades at both ends.
    overlay.bands = {{-1, 0.3f, clear, solid}, {-0.7f, 1.4f, solid, solid}, {0.7f, 0.3f, solid, clear}};
    overlay.angle = settings.verticalScroll() ? 90 : 0;
    return overlay;
}

}  // namespace

ColourEffects::Rgba ColourEffects::glyphColour(const TextSettings& settings, int k, int n)
{
    const std::vector<TextColour>& colours = settings.colours;
    const int effect = settings.colourEffect;
    // These effects repeat the list glyph by glyph: with three colours, glyph 3 takes colour 0
    // again.
    if (effect >= 35 && effect <= 39 && !colours.empty())
        return rgba(colours[static_cast<size_t>(k) % colours.size()]);
    TextColour start = TextColour::fromValue(0xFFFFFF);
    TextColour end = start;
    // Effects 1 to 34 keep white glyphs because their overlay is multiplied over them, and any
    // other glyph colour would tint it.
    if (!(effect >= 1 && effect <= 34) && !colours.empty()) {
        start = colours[0];
        end = colours.size() >= 2 ? colours[1] : colours[0];
    }
    // Of five glyphs, glyph 2 gets 2 / 4 = 0.5; a single glyph takes the start colour instead of
    // dividing by zero.
    const float t = n <= 1 ? 0.0f : static_cast<float>(k) / static_cast<float>(n - 1);
    return mix(start, end, t);
}

bool ColourEffects::hasOverlay(int colourEffect)
{
    return (colourEffect >= 1 && colourEffect <= 34) || colourEffect == 41;
}

ColourEffects::Overlay ColourEffects::nextOverlay(const TextSettings& settings)
{
    const int effect = settings.colourEffect;
    const std::vector<TextColour>& colours = settings.colours;
    if (effect == 41)
        return colours.empty() ? Overlay{} : edgeMask(settings);
    // The branches below divide by, or take a remainder of, a multiple of the colour count less
    // one, so they need two colours.
    if (!hasOverlay(effect) || colours.size() < 2)
        return {};
    if (effect <= 20) {
        Overlay overlay;
        // Three colours make two bands of width 1, which together fill -1 to 1.
        overlay.bands = gradient(colours, -1, 2.0f / static_cast<float>(colours.size() - 1));
        turn(overlay, (effect - 1) / 5);
        return overlay;
    }
    if (effect <= 25)
        return fade(colours);
    if (effect <= 30)
        return jump(colours);
    Overlay overlay = movingGradient(colours, settings.step);
    turn(overlay, effect - 31);
    return overlay;
}

ColourEffects::Overlay ColourEffects::fade(const std::vector<TextColour>& colours)
{
    // Three colours give 202 steps. Step 100 ends the first pair and step 101 begins the second,
    // both showing the middle colour; after step 201 the fade cuts straight back to the first
    // colour.
    const int steps = (kFadeSteps + 1) * static_cast<int>(colours.size() - 1);
    fadeStep_ = (fadeStep_ + 1) % steps;
    const int pair = fadeStep_ / (kFadeSteps + 1);
    const int j = fadeStep_ % (kFadeSteps + 1);
    return wholeArea(mix(colours[pair], colours[pair + 1], static_cast<float>(j) / kFadeSteps));
}

ColourEffects::Overlay ColourEffects::jump(const std::vector<TextColour>& colours)
{
    // The first colour shows for 49 frames, since the count starts at 0 and is raised before the
    // test; later ones show for 50.
    if (++jumpFrames_ > kJumpFrames) {
        jumpFrames_ = 0;
        ++jumpIndex_;
    }
    // This wraps the index after the last colour and also corrects it when a new record brings a
    // shorter list.
    if (jumpIndex_ < 0 || jumpIndex_ >= static_cast<int>(colours.size()))
        jumpIndex_ = 0;
    return wholeArea(rgba(colours[jumpIndex_]));
}

ColourEffects::Overlay ColourEffects::movingGradient(const std::vector<TextColour>& colours, float step)
{
    const float n = static_cast<float>(colours.size());
    const float s = 2.0f / (n - 1);
    // With three colours s is 1 and start is -4. The doubled list makes five bands, reaching
    // exactly 1 there, and moving by n * s shifts the pattern one whole round, so the return to
    // start shows no seam.
    const float start = -(n * s) - 1;
    rainbowOffset_ = (rainbowStarted_ ? rainbowOffset_ : start) + 3 * step;
    rainbowStarted_ = true;
    if (rainbowOffset_ >= -1)
        rainbowOffset_ = start;
    std::vector<TextColour> twice = colours;
    twice.insert(twice.end(), colours.begin(), colours.end());
    Overlay overlay;
    overlay.bands = gradient(twice, rainbowOffset_, s);
    return overlay;
}
