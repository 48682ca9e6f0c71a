#pragma once

#include "ColourEffects.h"
#include "shader/EffectTexture.h"
#include "shader/RenderTarget.h"
#include "shader/TextShader.h"

class CTextAnimator;
class GlyphShapes;
struct TextGlyph;

// Draws one frame of the colourful text with the renderer's GL context current:
// advances the animator's effect, draws its glyphs in the view of the effect (through
// the text program when the context has one, with the effect's texture, particles and
// render-target pass), then multiplies the colour effect's overlay into the picture.
// Owns the GL names of the render target and the effect texture.
class TextFrameDrawer {
public:
    explicit TextFrameDrawer(GlyphShapes& shapes) : shapes_(shapes) {}

    // The text program of the current context; 0 draws with the fixed pipeline.
    void setProgram(unsigned program) { shader_.setProgram(program); }
    // The frame's size, which the render target takes.
    void setView(int width, int height);
    void drawTextFrame(CTextAnimator& animator);
    // Frees the render target and the effect texture (the context current).
    void releaseTextures();

private:
    void drawPlain(CTextAnimator& animator);
    void drawWithOverlay(CTextAnimator& animator);
    void drawGlyphs(const CTextAnimator& animator);
    void drawGlyph(const CTextAnimator& animator, const TextGlyph& glyph);
    // Makes or lets go of the render target and effect texture as the effect wants.
    void followEffect(const CTextAnimator& animator);
    void drawSecondPass(const CTextAnimator& animator);
    void drawFlag(const CTextAnimator& animator);
    static void drawColourOverlay(const ColourEffects::Overlay& overlay);

    GlyphShapes& shapes_;
    TextShader shader_;
    RenderTarget renderTarget_;
    EffectTexture effectTexture_;
    bool shaderInUse_ = false;
    unsigned windowFramebuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
};
