#pragma once

#include "ColourEffects.h"

class CTextAnimator;
class GlyphShapes;
struct TextGlyph;

// Draws one frame of the colourful text with the renderer's GL context current:
// advances the animator's effect, draws its glyphs in the view of the effect, then
// multiplies the colour effect's overlay into the picture.
class TextFrameDrawer {
public:
    explicit TextFrameDrawer(GlyphShapes& shapes) : shapes_(shapes) {}

    void drawTextFrame(CTextAnimator& animator);

private:
    void drawPlain(CTextAnimator& animator);
    void drawWithOverlay(CTextAnimator& animator);
    void drawGlyphs(const CTextAnimator& animator);
    void drawGlyph(const CTextAnimator& animator, const TextGlyph& glyph);
    static void drawColourOverlay(const ColourEffects::Overlay& overlay);

    GlyphShapes& shapes_;
};
