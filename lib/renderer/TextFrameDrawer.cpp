/*
 * Draws animated text with OpenGL's matrix stacks, through a shader program or the fixed pipeline,
 * and puts attributes and matrices back afterwards. A frame starts in drawTextFrame, which decides
 * on the shader and picks the plain path or the one with an overlay on top. The plain path
 * animates, fits the GL resources to the new state, then draws the glyphs. These may go into a
 * render target, which drawSecondPass or drawFlag then draws from. shaderInUse_ and
 * windowFramebuffer_ are settled at the start and shared by the later steps.
 */
#include "TextFrameDrawer.h"

#include "CTextAnimator.h"
#include "GlyphShapes.h"

#include <QVector3D>

#include <GL/glew.h>
#include <GL/glu.h>

namespace {

// Maps -1..1 in x and y straight onto the viewport, without foreshortening. With the eye at z = 1,
// depths from -999 to 1001 lie inside the clip range.
void flatView()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 1, 0, 0, 0, 0, 1, 0);
}

// The eye stands at 1.5 with the near plane 1 away, so anything closer than z = 0.5 is clipped. At
// z = 0 a point at x = 1 lands at 1 / 1.5, two thirds of the way to the edge.
void perspectiveView()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-1, 1, -1, 1, 1, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 1.5, 0, 0, 0, 0, 1, 0);
}

void pushMatrices()
{
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
}

void popMatrices()
{
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

// Sets the material and the current colour alike, so the glyph has its colour with lighting on or
// off.
void setMaterial(const TextGlyph& g)
{
    const GLfloat colour[] = {g.red, g.green, g.blue, g.alpha};
    const GLfloat black[] = {0, 0, 0, 1};
    glMaterialfv(GL_FRONT, GL_AMBIENT, colour);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, colour);
    glMaterialfv(GL_FRONT, GL_SPECULAR, black);
    glMaterialfv(GL_FRONT, GL_EMISSION, black);
    glMaterialf(GL_FRONT, GL_SHININESS, 30);
    glColor4fv(colour);
}

bool shaderWanted(const TextSettings& s)
{
    if (s.effect != 0)
        return true;
    return s.variant >= 402 && s.variant <= 406 && (s.textStyle == 2 || s.textStyle == 3);
}

// Effects 28 and 29 turn their glyphs round a circle, so they may come back from behind.
bool circular(int effect)
{
    return effect == 28 || effect == 29;
}

}  // namespace

void TextFrameDrawer::setView(int width, int height)
{
    width_ = width;
    height_ = height;
}

void TextFrameDrawer::releaseTextures()
{
    renderTarget_.release();
    effectTexture_.release();
}

void TextFrameDrawer::drawTextFrame(CTextAnimator& animator)
{
    const TextSettings& s = animator.settings();
    const int colourEffect = s.colourEffect;
    shaderInUse_ = false;
    if (shader_.program()) {
        glUseProgram(0);
        shaderInUse_ = shaderWanted(s);
    }
    // The framebuffer bound on entry need not be 0, so its name is kept for the second pass.
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    windowFramebuffer_ = static_cast<unsigned>(framebuffer);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    pushMatrices();
    if (s.effect == 0) {
        glDisable(GL_LIGHTING);
        if (colourEffect == 0 || (colourEffect >= 35 && colourEffect <= 40))
            drawPlain(animator);
        else if (ColourEffects::hasOverlay(colourEffect))
            drawWithOverlay(animator);
        glEnable(GL_LIGHTING);
    } else if (s.effect == 12 || s.effect == 14) {
        glDisable(GL_LIGHTING);
        // Effects 12 and 14 take no overlay, whatever the colour effect is.
        drawPlain(animator);
        glEnable(GL_LIGHTING);
    } else {
        drawWithOverlay(animator);
    }
    popMatrices();
    glPopAttrib();
}

void TextFrameDrawer::drawPlain(CTextAnimator& animator)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    pushMatrices();
    // Comes first because followEffect and the drawing below read the state it leaves.
    animator.animate();
    followEffect(animator);
    if (CTextAnimator::particleEffect(animator.settings().effect) && animator.state().initialised)
        animator.particles().Draw();
    drawGlyphs(animator);
    popMatrices();
    glPopAttrib();
}

void TextFrameDrawer::followEffect(const CTextAnimator& animator)
{
    const bool wantTarget = shaderInUse_ && animator.state().renderTarget;
    // The target is made at the size given to setView and keeps it until released; setView alone
    // does not resize it.
    if (wantTarget && !renderTarget_.exists())
        renderTarget_.setupRenderTarget(width_, height_);
    else if (!wantTarget && renderTarget_.exists())
        renderTarget_.release();
    effectTexture_.sync(shaderInUse_ ? animator.effectTexture() : EffectTextureData{});
}

void TextFrameDrawer::drawWithOverlay(CTextAnimator& animator)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    pushMatrices();
    drawPlain(animator);
    const ColourEffects::Overlay overlay = animator.colourEffects().nextOverlay(animator.settings());
    // The first mode multiplies the picture by the overlay's alpha, the second by its colour: an
    // overlay red of 0.5 over 0.8 leaves 0.4.
    if (overlay.blend == ColourEffects::Overlay::Blend::ByAlpha)
        glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
    else
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    drawColourOverlay(overlay);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    popMatrices();
    glPopAttrib();
}

void TextFrameDrawer::drawGlyphs(const CTextAnimator& animator)
{
    const TextSettings& s = animator.settings();
    const int effect = s.effect;
    if (shaderInUse_) {
        // Switched before the push below, so this outlasts the pop at the end of drawGlyphs and
        // holds until drawPlain restores its own state.
        glEnable(GL_TEXTURE_2D);
        glUseProgram(shader_.program());
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    pushMatrices();
    const bool intoTarget = shaderInUse_ && renderTarget_.exists() && TextShader::drawsIntoRenderTarget(s);
    if (shaderInUse_) {
        shader_.lookupShaderInputs();
        shader_.setEffectUniforms(s, animator.state().phase, animator.line().height);
        if (intoTarget)
            renderTarget_.bindRenderTarget();
    }
    const int colourLocation = shader_.location(TextShader::InColor);
    for (const TextGlyph& g : animator.glyphs()) {
        // Leaves out glyphs more than an advance beyond an edge: with an advance of 0.2, x = 1.3
        // is skipped and x = 1.1 is drawn.
        if (!circular(effect) && (g.x - g.advance > 1 || g.x + g.advance < -1))
            continue;
        // A glyph zooming in shows only once it has left its start.
        if (effect == 20 && g.atStart())
            continue;
        if (shaderInUse_ && colourLocation >= 0)
            glVertexAttrib4f(colourLocation, g.red, g.green, g.blue, g.alpha);
        setMaterial(g);
        // Loading the view anew for each glyph also wipes the previous glyph's transform, which
        // drawGlyph multiplies in without a push.
        if (effect == 20 || circular(effect))
            perspectiveView();
        else
            flatView();
        drawGlyph(animator, g);
    }
    if (intoTarget)
        drawSecondPass(animator);
    popMatrices();
    glPopAttrib();
    // glPushAttrib does not save the current program, so it is switched off by hand.
    if (shaderInUse_)
        glUseProgram(0);
}

void TextFrameDrawer::drawSecondPass(const CTextAnimator& animator)
{
    const TextSettings& s = animator.settings();
    const int mode = TextShader::secondPassMode(s);
    if (mode == TextShader::kFlagMode) {
        drawFlag(animator);
        return;
    }
    shader_.setMode(mode);
    // The glyph loop left the last glyph's transform: the quad is drawn in the flat
    // view, so it covers the area whatever glyph came last.
    flatView();
    shader_.setShaderMatrices(s);
    renderTarget_.drawRenderTarget(windowFramebuffer_, shader_.location(TextShader::VTexCoords));
    glBindTexture(GL_TEXTURE_2D, 0);
}

void TextFrameDrawer::drawFlag(const CTextAnimator& animator)
{
    const std::vector<QVector3D>& mesh = animator.flagMesh();
    constexpr int side = CTextAnimator::kFlagSide;
    // The mesh is read as side rows of side points; a shorter one would be read past its end.
    if (mesh.size() != static_cast<size_t>(side * side))
        return;
    shader_.setMode(TextShader::kFlagMode);
    perspectiveView();
    shader_.setShaderMatrices(animator.settings());
    renderTarget_.useTexture(windowFramebuffer_);
    const int texCoords = shader_.location(TextShader::VTexCoords);
    const float last = side - 1;
    const auto corner = [&](int i, int j) {
        const QVector3D& p = mesh[static_cast<size_t>(i * side + j)];
        RenderTarget::texturedVertex(texCoords, static_cast<float>(i) / last, static_cast<float>(j) / last, p.x(),
                                     p.y(), p.z());
    };
    glBegin(GL_QUADS);
    for (int i = 0; i + 1 < side; ++i) {
        for (int j = 0; j + 1 < side; ++j) {
            // The corners go round the cell; taking them crosswise would fold the quad.
            corner(i, j);
            corner(i, j + 1);
            corner(i + 1, j + 1);
            corner(i + 1, j);
        }
    }
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(shader_.program());
    flatView();
}

void TextFrameDrawer::drawGlyph(const CTextAnimator& animator, const TextGlyph& g)
{
    const TextSettings& s = animator.settings();
    // GL applies these to a vertex from the last call to the first: turn about the pivot in em
    // units, scale to the area, then move into place. Turning before the uneven unitX and unitY
    // scaling keeps a rotated glyph from being sheared on screen.
    glTranslatef(g.x, g.y, g.z);
    glScalef(g.scaleX, g.scaleY, g.scaleZ);
    glScalef(s.sizeFactor, s.sizeFactor, s.sizeFactor);
    glScalef(s.unitX, s.unitY, s.unitZ);
    glTranslatef(g.pivotX, g.pivotY, 0);
    glRotatef(g.angleX, -1, 0, 0);
    glRotatef(g.angleY, 0, -1, 0);
    glRotatef(g.angleZ, 0, 0, 1);
    glTranslatef(-g.pivotX, -g.pivotY, 0);
    if (shaderInUse_)
        shader_.setShaderMatrices(s);
    shapes_.draw(g);
}

void TextFrameDrawer::drawColourOverlay(const ColourEffects::Overlay& overlay)
{
    if (overlay.empty())
        return;
    // Culling and shading are not undone here; the attribute pop in drawWithOverlay does that.
    glEnable(GL_CULL_FACE);
    glShadeModel(GL_SMOOTH);
    pushMatrices();
    flatView();
    glDisable(GL_LIGHTING);
    glTranslatef(0, 0, 100);
    glRotatef(overlay.angle, 0, 0, 1);
    glScalef(overlay.scale, overlay.scale, 1);
    for (const ColourEffects::Band& band : overlay.bands) {
        glBegin(GL_QUADS);
        // The left edge takes the first colour and the right edge the second, and smooth shading
        // blends between them. A band at x = -1 with width 0.5 runs to -0.5.
        glColor4f(band.from.red, band.from.green, band.from.blue, band.from.alpha);
        glVertex3f(band.x, 1, 0);
        glVertex3f(band.x, -1, 0);
        glColor4f(band.to.red, band.to.green, band.to.blue, band.to.alpha);
        glVertex3f(band.x + band.width, -1, 0);
        glVertex3f(band.x + band.width, 1, 0);
        glEnd();
    }
    glEnable(GL_LIGHTING);
    popMatrices();
}
