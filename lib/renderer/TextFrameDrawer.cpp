#include "TextFrameDrawer.h"

#include "CTextAnimator.h"
#include "GlyphShapes.h"

#include <GL/glew.h>
#include <GL/glu.h>

namespace {

void flatView()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 1, 0, 0, 0, 0, 1, 0);
}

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

// Effects 28 and 29 turn their glyphs round a circle, so they may come back from behind.
bool circular(int effect)
{
    return effect == 28 || effect == 29;
}

}  // namespace

void TextFrameDrawer::drawTextFrame(CTextAnimator& animator)
{
    const TextSettings& s = animator.settings();
    const int colourEffect = s.colourEffect;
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
    animator.animate();
    drawGlyphs(animator);
    popMatrices();
    glPopAttrib();
}

void TextFrameDrawer::drawWithOverlay(CTextAnimator& animator)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    pushMatrices();
    drawPlain(animator);
    const ColourEffects::Overlay overlay = animator.colourEffects().nextOverlay(animator.settings());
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
    const int effect = animator.settings().effect;
    glDisable(GL_TEXTURE_2D);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    pushMatrices();
    for (const TextGlyph& g : animator.glyphs()) {
        if (!circular(effect) && (g.x - g.advance > 1 || g.x + g.advance < -1))
            continue;
        // A glyph zooming in shows only once it has left its start.
        if (effect == 20 && g.atStart())
            continue;
        setMaterial(g);
        if (effect == 20 || circular(effect))
            perspectiveView();
        else
            flatView();
        drawGlyph(animator, g);
    }
    popMatrices();
    glPopAttrib();
}

void TextFrameDrawer::drawGlyph(const CTextAnimator& animator, const TextGlyph& g)
{
    const TextSettings& s = animator.settings();
    glTranslatef(g.x, g.y, g.z);
    glScalef(g.scaleX, g.scaleY, g.scaleZ);
    glScalef(s.sizeFactor, s.sizeFactor, s.sizeFactor);
    glScalef(s.unitX, s.unitY, s.unitZ);
    glTranslatef(g.pivotX, g.pivotY, 0);
    glRotatef(g.angleX, -1, 0, 0);
    glRotatef(g.angleY, 0, -1, 0);
    glRotatef(g.angleZ, 0, 0, 1);
    glTranslatef(-g.pivotX, -g.pivotY, 0);
    shapes_.draw(g);
}

void TextFrameDrawer::drawColourOverlay(const ColourEffects::Overlay& overlay)
{
    if (overlay.empty())
        return;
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
