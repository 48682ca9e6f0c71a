/*
 * Prepares the glyphs and play state that the motion effects work on. A record or a text change
 * ends in setText, which rebuilds the glyphs from the settings; measure and layoutCentred then
 * give them sizes and places. The settings therefore have to be in place before the text is set.
 */
#include "CTextAnimator.h"

#include <algorithm>
#include <utility>

CTextAnimator::CTextAnimator(GlyphMetricsSource& metrics, ClockPlayTimer::TickSource ticks)
    : metrics_(metrics), ticks_(std::move(ticks))
{
    resetPlayState();
}

void CTextAnimator::setParam(const TextEffectParam& param)
{
    // Has to come before apply, since it puts the settings back to their defaults.
    reset();
    settings_.apply(param);
    setText(param.text);
}

void CTextAnimator::reset()
{
    settings_.reset();
    resetPlayState();
    line_ = {};
}

void CTextAnimator::resetPlayState()
{
    state_ = {};
    dropEffectTexture();
    // Set after state_ is cleared, which would wipe it; elapsed counts from here.
    state_.holdStart = ticks_();
    finished_ = false;
}

void CTextAnimator::restart()
{
    resetPlayState();
    // The argument refers to the same string that setText assigns to, which QString allows.
    setText(settings_.text);
}

void CTextAnimator::setText(const QString& text)
{
    settings_.text = text;
    glyphs_.clear();
    rebuildGlyphs();
}

void CTextAnimator::rebuildGlyphs()
{
    const TextSettings& s = settings_;
    // For effect 0 the variant decides: 403 builds a still line, 402 and 404 to 406 a moving one,
    // and others leave no glyphs.
    if (s.effect == 0) {
        if (s.variant == 403)
            buildLine(false);
        else if (s.variant >= 402 && s.variant <= 406)
            buildLine(true);
        return;
    }
    buildLine(s.effect == 2 || s.effect == 3 || s.effect == 4);
}

void CTextAnimator::buildLine(bool moving)
{
    const TextSettings& s = settings_;
    const int n = s.text.size();
    for (int k = 0; k < n; ++k) {
        TextGlyph g;
        g.character = s.text.mid(k, 1);
        g.fontFace = s.fontFace;
        g.bold = s.bold;
        g.italic = s.italic;
        g.style = s.textStyle;
        const ColourEffects::Rgba colour = ColourEffects::glyphColour(s, k, n);
        g.red = colour.red;
        g.green = colour.green;
        g.blue = colour.blue;
        g.alpha = 1;
        if (moving) {
            float dx = 0;
            float dy = 0;
            // The variant steers effect 0 only; 2 rises, 3 goes left and 4 right.
            if (s.effect == 0) {
                dx = s.variant == 402 ? -s.step : s.variant == 404 ? s.step : 0;
                dy = s.variant == 405 ? s.step : s.variant == 406 ? -s.step : 0;
            } else if (s.effect == 2) {
                dy = s.step;
            } else {
                dx = s.effect == 3 ? -s.step : s.step;
            }
            // The step is turned into view units per axis here, so the speed is fixed when the
            // glyph is built.
            g.vx = dx * s.unitX;
            g.vy = dy * s.unitY;
            g.spinX = -s.spinX;
            g.spinY = -s.spinY;
            // With a spin about x, the glyph starts with no tilt about x or y and keeps only its
            // base z angle.
            if (s.spinX == 0)
                g.setAngles(s.baseAngleX, s.baseAngleY, s.baseAngleZ);
            else
                g.setAngles(0, 0, s.baseAngleZ);
        } else {
            g.moveTo(1, 1, 0);
            g.setAngles(s.baseAngleX, s.baseAngleY, s.baseAngleZ);
        }
        glyphs_.push_back(g);
    }
}

CTextAnimator::LineMeasure CTextAnimator::measure()
{
    const TextSettings& s = settings_;
    LineMeasure m;
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        TextGlyph& g = glyphs_[i];
        g.y = 0;
        g.x = m.advance;
        const GlyphMetrics gm = metrics_.metrics(g);
        g.pivotX = gm.pivotX;
        g.pivotY = gm.pivotY;
        g.height = g.boxHeight = s.unitY * gm.height * s.sizeFactor;
        g.cellWidth = s.unitX * gm.advance * s.sizeFactor;
        g.advance = (gm.advance + s.spacing) * s.unitX * s.sizeFactor;
        m.advance += g.advance;
        // The last glyph adds its cell without the spacing. Three glyphs of advance 10 and spacing
        // 2, with factors of 1, give an advance of 36 but a width of 34.
        m.width += i + 1 == glyphs_.size() ? g.cellWidth : g.advance;
        m.height = std::max(m.height, g.height);
    }
    line_ = m;
    return m;
}

void CTextAnimator::layoutCentred()
{
    state_.cycleCount = 0;
    finished_ = false;
    measure();
    for (TextGlyph& g : glyphs_) {
        // measure starts the line at x = 0, so a width of 34 now runs from -17 to 17.
        g.x -= line_.width / 2;
        g.y = settings_.lineTop - line_.height;
    }
}

void CTextAnimator::setView(int width, int height)
{
    settings_.setView(width, height);
    // An empty view would divide by zero, so the particles keep their previous scale. With a size
    // factor of 1, a width of 2000 gives 0.5.
    if (width > 0 && height > 0) {
        particles_.scaleX = particles_.scaleZ = settings_.sizeFactor * 1000.0f / static_cast<float>(width);
        particles_.scaleY = settings_.sizeFactor * 1000.0f / static_cast<float>(height);
        particles_.sizeFactor = 5;
    }
}

void CTextAnimator::finish()
{
    finished_ = true;
    state_.renderTarget = false;
    dropEffectTexture();
}

void CTextAnimator::dropEffectTexture()
{
    // Read before the structure is cleared, which would lose the count.
    const int generation = effectTexture_.generation + 1;
    effectTexture_ = {};
    effectTexture_.generation = generation;
}

void CTextAnimator::seed(std::uint32_t seed)
{
    particles_.seed(seed);
    random_.seed(seed);
}
