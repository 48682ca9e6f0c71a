// The catalogue of motion effects of CTextAnimator: one frame of each, with its
// cycles, holds and repeats. The effects drawn through a shader phase, a texture or
// particles (6 to 17, 30, 31, 34 to 36) are in ShaderEffects.cpp.
#include "CTextAnimator.h"
#include "MathConstants.h"

#include <cmath>

namespace {

float radians(float degrees)
{
    return degrees * kPi / 180.0f;
}

// Left squared because arriveNext only compares two lengths, which needs no root.
float squared(float x, float y, float z)
{
    return x * x + y * y + z * z;
}

// Frames a sequential glyph takes: `distance / step` scaled, 10 without a step, at least 1.
float framesFor(float distance, float step, float scale)
{
    // Guards the division below; the scale plays no part in this case.
    if (step == 0)
        return 10;
    // Distance 1, step 0.01 and scale 0.05 give 5 frames. The result is not rounded, and a
    // distance of 0 gives 1, so callers can divide by it.
    const float n = std::fabs(distance / step) * scale;
    return n <= 0 ? 1 : n;
}

// Takes off one turn at most: 370 becomes 10 and -365 becomes -5. That is enough when it runs
// after each addition of less than a turn.
void wrapAngle(float& angle)
{
    if (angle >= 360)
        angle -= 360;
    else if (angle <= -360)
        angle += 360;
}

}  // namespace

// Runs one frame of the chosen effect. An effect does its own setup on the first frame, while
// state_.initialised is false, and mostly goes straight on to move in that same frame.
void CTextAnimator::animate()
{
    // The effects index the first, last or current glyph without a check and rely on this one.
    if (glyphs_.empty())
        return;
    const int effect = settings_.effect;
    const int variant = settings_.variant;
    // Effect 0 is chosen by its variant; an unlisted variant leaves the glyphs where they are.
    if (effect == 0) {
        if (variant == 402 || variant == 404)
            horizontalScroll();
        else if (variant == 403)
            stillText();
        else if (variant == 405 || variant == 406)
            verticalScroll();
        return;
    }
    // Numbers that share a method are told apart inside it by settings_.effect, so a number moved
    // here must also be moved there.
    switch (effect) {
    case 1: stillText(); break;
    case 2: risingTumble(); break;
    case 3: case 4: horizontalScroll(); break;
    case 5: case 18: case 19: case 20: case 21: case 22: sequentialEntry(); break;
    case 6: case 7: case 8: case 9: particleBurst(); break;
    case 10: splitAndJoin(); break;
    case 11: dissolveIn(); break;
    case 12: speckle(); break;
    case 13: sweepPhase(-1, 1, 10 * settings_.step, false); break;
    case 14: sweepPhase(-1, 1, settings_.step, true); break;
    case 15: lightSweep(); break;
    case 16: inflateAndSpin(); break;
    case 17: wavingFlag(); break;
    case 23: case 24: case 25: swellingWave(); break;
    case 26: case 27: ring(false); break;
    case 28: case 29: ring(true); break;
    case 30: case 31: searchlight(); break;
    case 32: blink(); break;
    case 33: typewriter(); break;
    case 34: rampPhase(0, 1, settings_.step); break;
    case 35: rampPhase(0, 1, 5 * settings_.step); break;
    case 36: sweepPhase(0, 1, settings_.step, true); break;
    case 37: case 38: case 39: spin(); break;
    default: break;
    }
}

// Counts a finished pass and tells whether it was the last. The count rises before the comparison,
// so a repeatCount of 3 gives three passes, while 1, 0 or a negative value ends after the first.
bool CTextAnimator::countCycle()
{
    // Once finished the effect may go on moving, but counts no more.
    if (finished_)
        return true;
    return ++state_.cycleCount >= settings_.repeatCount;
}

// For effects that end a pass by leaving the area. True asks the caller to put the glyphs back for
// another pass. On the last pass, and from then on, the answer is false, so the text simply moves
// on out of sight.
bool CTextAnimator::nextDistanceCycle(bool passed)
{
    if (!passed || finished_)
        return false;
    if (countCycle()) {
        finish();
        return false;
    }
    return true;
}

// holdStart is shared with the timed cycles, so an effect uses it either for holds or for cycle
// time.
void CTextAnimator::beginHold()
{
    state_.holding = true;
    state_.holdStart = ticks_();
}

// Clears the hold as it reports its end, so the caller must act on a true answer at once. A
// negative pause counts as 0; cast unclamped it would become a huge unsigned wait.
bool CTextAnimator::holdOver()
{
    if (elapsed() < static_cast<std::uint32_t>(std::max(settings_.pauseMs, 0)))
        return false;
    state_.holding = false;
    return true;
}

// Compares like holdOver but changes nothing: a caller that repeats must renew holdStart itself.
bool CTextAnimator::timedCycleOver()
{
    return elapsed() >= static_cast<std::uint32_t>(std::max(settings_.pauseMs, 0));
}

void CTextAnimator::addSpin(TextGlyph& g) const
{
    g.angleX += g.spinX;
    g.angleY += g.spinY;
    g.angleZ += g.spinZ;
    wrapAngle(g.angleX);
    wrapAngle(g.angleY);
    wrapAngle(g.angleZ);
}

void CTextAnimator::resetAngles(TextGlyph& g) const
{
    g.setAngles(settings_.baseAngleX, settings_.baseAngleY, settings_.baseAngleZ);
}

// Index of the tallest glyph, the first one on a tie. With no glyphs it would still return 0, so
// callers need a text that is not empty.
int CTextAnimator::tallestGlyph() const
{
    int tallest = 0;
    for (int i = 1; i < glyphCount(); ++i) {
        if (glyphs_[i].height > glyphs_[tallest].height)
            tallest = i;
    }
    return tallest;
}

void CTextAnimator::applyStyleOnFirstFrame()
{
    // Lit relief turns the letters to show their sides; the shadowed style draws
    // through the render target.
    if (settings_.textStyle == 3) {
        for (TextGlyph& g : glyphs_)
            g.setAngles(settings_.baseAngleX, 30, settings_.baseAngleZ);
    }
    // Assigned for every style, so a render target asked for earlier does not linger.
    state_.renderTarget = settings_.textStyle == 2;
}

// Moves the line left for effect 3 and variant 402, otherwise right. Continuous text is a row of
// equal copies that is set back by one copy whenever one has passed, so the row seems endless;
// without it the single line leaves the area completely before it enters again.
void CTextAnimator::horizontalScroll()
{
    TextSettings& s = settings_;
    const bool left = s.effect == 3 || (s.effect == 0 && s.variant == 402);
    const int length = s.text.size();
    if (!state_.initialised) {
        state_.initialised = true;
        state_.cycleCount = 0;
        finished_ = false;
        // Advance of one copy, taken before more are added. At 0.3 the formula gives 2 + 6 = 8
        // copies, 2.4 long against an area 2 wide.
        const float a1 = measure().advance;
        if (s.continuous) {
            // Enough copies that the line is longer than the area by at least one copy.
            s.copies = a1 > 0 ? 2 + static_cast<int>(2 / a1) : 2;
            // Copied out first, because insert may not take its range from the vector it is
            // growing.
            const std::vector<TextGlyph> text(glyphs_.begin(), glyphs_.begin() + length);
            for (int c = 1; c < s.copies; ++c)
                glyphs_.insert(glyphs_.end(), text.begin(), text.end());
            // Measured again, so that the copies get their places along the line and line_.advance
            // covers them all.
            measure();
        }
        const float a = line_.advance;
        // Continuous text covers the area from the start, with a spare copy left of the edge when
        // it moves right. A single line waits just outside: it begins at 1 going left, or ends at
        // -1 going right.
        for (TextGlyph& g : glyphs_) {
            g.y = s.lineTop - line_.height;
            if (left)
                g.x = s.continuous ? g.x - 1 + g.vx : g.x + 1;
            else
                g.x = s.continuous ? g.x - 1 - a1 + g.vx : g.x - 1 - a;
        }
        // Stepping back by a copy would show as a jump in the angle unless each glyph has made
        // whole turns by then. In a passage of 100 frames, a spin of 2 degrees is 0.55 turns,
        // which becomes 1 turn or 3.6 degrees a frame; a spin of 0 also becomes one turn.
        if ((s.effect == 3 || s.effect == 4) && s.continuous && glyphs_[0].vx != 0) {
            // A copy's passage takes whole turns about y.
            const float c = std::trunc(std::fabs(a1 / glyphs_[0].vx));
            // A passage shorter than one frame has no count to divide by.
            if (c > 0) {
                for (TextGlyph& g : glyphs_)
                    g.spinY = -std::fabs((std::trunc(std::fabs(c * g.spinY / 360)) + 1) * 360 / c);
            }
        }
        applyStyleOnFirstFrame();
    }
    for (TextGlyph& g : glyphs_) {
        g.moveTo(g.x + g.vx, g.y + g.vy, g.z + g.vz);
        addSpin(g);
    }
    const TextGlyph& first = glyphs_.front();
    if (s.continuous) {
        // Distance between the same letter in the first and second copy; index length exists
        // because there are at least two copies.
        const float copyWidth = glyphs_[length].x - first.x;
        // Leftward, the first copy has gone once the end of its last glyph is past -1; rightward,
        // the spare copy is fully in once its first glyph reaches -1.
        const bool passed = left ? glyphs_[length - 1].x + glyphs_[length - 1].advance < -1 : first.x >= -1;
        if (nextDistanceCycle(passed)) {
            // Moving by exactly one copy puts each letter where its twin stood, so the step is not
            // seen.
            for (TextGlyph& g : glyphs_)
                g.x += left ? copyWidth : -copyWidth;
        }
        return;
    }
    const TextGlyph& last = glyphs_.back();
    if (!nextDistanceCycle(left ? last.x + last.advance < -1 : first.x > 1))
        return;
    // Lays the line out again from the right edge, one advance after another.
    if (left) {
        float x = 1;
        for (TextGlyph& g : glyphs_) {
            g.x = x;
            x += g.advance;
        }
    } else {
        // The area's width of 2 plus the line's advance: a first glyph at 1.01 with an advance of
        // 0.5 goes to -1.49, and the line ends near -1 again.
        for (TextGlyph& g : glyphs_)
            g.x -= 2 + line_.advance;
    }
}

// The first frame lays out the text; after that only the clock is watched, and no cycle is
// counted.
void CTextAnimator::stillText()
{
    if (!state_.initialised) {
        state_.initialised = true;
        layoutCentred();
        applyStyleOnFirstFrame();
    }
    // Shown for the pause from the record's arrival, whatever the repeat count.
    if (elapsed() > static_cast<std::uint32_t>(std::max(settings_.pauseMs, 0)))
        finish();
}

// Variant 405 climbs from below the area, 406 sinks from its top edge. A repeat resets y alone,
// since x keeps its centred place.
void CTextAnimator::verticalScroll()
{
    const bool up = settings_.variant == 405;
    if (!state_.initialised) {
        state_.initialised = true;
        measure();
        for (TextGlyph& g : glyphs_) {
            g.x -= line_.width / 2;
            g.y = up ? -1 - line_.height : 1;
        }
        applyStyleOnFirstFrame();
    }
    for (TextGlyph& g : glyphs_)
        g.moveTo(g.x + g.vx, g.y + g.vy, g.z + g.vz);
    // The pass is judged by the tallest glyph, so shorter ones do not end it early.
    const TextGlyph& h = glyphs_[tallestGlyph()];
    if (!nextDistanceCycle(up ? h.y - h.height / 2 > 1 : h.height + h.y < -1))
        return;
    for (TextGlyph& g : glyphs_)
        g.y = up ? -1 - line_.height : 1;
}

// Climbs like the upward scroll while each letter turns about x and y by the raw speed in degrees
// a frame. Once either angle reaches 360, all three go back to their base, which drops the excess.
void CTextAnimator::risingTumble()
{
    if (!state_.initialised) {
        state_.initialised = true;
        measure();
        for (TextGlyph& g : glyphs_) {
            g.x -= line_.width / 2;
            g.y = -1 - line_.height;
            resetAngles(g);
        }
    }
    for (TextGlyph& g : glyphs_) {
        g.moveTo(g.x + g.vx, g.y + g.vy, g.z + g.vz);
        g.angleX += settings_.rawSpeed;
        g.angleY += settings_.rawSpeed;
        if (g.angleX >= 360 || g.angleY >= 360)
            resetAngles(g);
    }
    const TextGlyph& h = glyphs_[tallestGlyph()];
    if (!nextDistanceCycle(h.y - h.height / 2 > 1))
        return;
    for (TextGlyph& g : glyphs_)
        g.y = -1 - line_.height;
}

// Brings the glyphs in one after another: only the one at state_.current moves while the later
// ones wait at their start. When all have arrived the text holds, then a repeat sends every glyph
// back to its start. The setup chosen by effect number only fills in starts, targets and steps;
// effect 20 does no turning.
void CTextAnimator::sequentialEntry()
{
    const int effect = settings_.effect;
    const bool turns = effect != 20;
    if (!state_.initialised) {
        state_.initialised = true;
        measure();
        if (effect == 20)
            setUpZoomIn();
        else if (effect == 21 || effect == 22)
            setUpRollIn();
        else
            setUpFlyIn();
    }
    if (state_.holding) {
        if (!holdOver())
            return;
        // After the last cycle the glyphs stay at their targets; a later pass of arriveNext finds
        // each one there and leaves it in place.
        if (countCycle()) {
            finish();
            return;
        }
        for (TextGlyph& g : glyphs_) {
            g.toStart();
            if (turns)
                resetAngles(g);
        }
        return;
    }
    if (arriveNext(turns)) {
        state_.current = 0;
        beginHold();
    }
}

// Advances the current glyph one step and returns true once the last has arrived. Comparing
// squared distances from the start catches a step that would pass the target, whatever its
// direction. Zooming from z -10 to 2 by 2 a frame, five moves reach 0; the sixth would cover 144,
// not less than the way's 144, so the glyph is set on its target.
bool CTextAnimator::arriveNext(bool turnOnTheWay)
{
    TextGlyph& g = glyphs_[state_.current];
    const float nx = g.x + g.vx;
    const float ny = g.y + g.vy;
    const float nz = g.z + g.vz;
    const float travelled = squared(nx - g.startX, ny - g.startY, nz - g.startZ);
    const float way = squared(g.targetX - g.startX, g.targetY - g.startY, g.targetZ - g.startZ);
    if (travelled < way) {
        g.moveTo(nx, ny, nz);
        if (turnOnTheWay)
            addSpin(g);
        return false;
    }
    g.toTarget();
    if (turnOnTheWay)
        resetAngles(g);
    // On true, current is one past the end, and the caller must reset it before the next frame.
    return ++state_.current >= glyphCount();
}

// Effect 19 starts below the area, the others above it, and effect 5 also 1 to the right. Position
// and spin share one frame count, so both end together.
void CTextAnimator::setUpFlyIn()
{
    const TextSettings& s = settings_;
    const float w = line_.width;
    const float h = line_.height;
    for (TextGlyph& g : glyphs_) {
        const float left = g.x - w / 2;
        g.targetX = left;
        g.targetY = s.lineTop - h;
        g.targetZ = 0;
        g.startX = s.effect == 5 ? left + 1 : left;
        g.startY = s.effect == 19 ? -1 - h : h / 2 + 1;
        g.startZ = 0;
        g.toStart();
        const float dx = g.targetX - g.startX;
        const float dy = g.targetY - g.startY;
        // A way of 1.5 with a step of 0.01 takes 7.5 frames.
        const float n = framesFor(std::sqrt(dx * dx + dy * dy), s.step, 0.05f);
        g.vx = dx / n;
        g.vy = dy / n;
        g.vz = 0;
        const float f = (dy / n == 0 || dy == 0) ? 10 : n;
        // Whole turns about y on the way in.
        const float turnsOnTheWay = std::trunc(std::fabs(s.spinY * f) / 360) + 1;
        // Only the y spin is fitted to whole turns: at 5 degrees over 7.5 frames it becomes one
        // turn, 48 degrees a frame. What is left of the x spin is dropped when arriveNext resets
        // the angles.
        g.spinX = -s.spinX;
        g.spinY = -(turnsOnTheWay * 360 / f);
        g.spinZ = 0;
    }
}

// Effect 21 enters from the right edge and effect 22 from just outside the left one, along the
// line's final height. The sign of the z spin follows the direction; over 20 frames two turns make
// 36 degrees a frame.
void CTextAnimator::setUpRollIn()
{
    const TextSettings& s = settings_;
    const bool fromRight = s.effect == 21;
    const float y = s.lineTop - line_.height;
    for (TextGlyph& g : glyphs_) {
        g.startX = fromRight ? 1 : -1 - g.advance;
        g.startY = y;
        g.startZ = 0;
        g.targetX = g.x - line_.width / 2;
        g.targetY = y;
        g.targetZ = 0;
        g.toStart();
        const float dx = g.targetX - g.startX;
        const float n = framesFor(dx, s.step, 0.1f);
        g.vx = dx / n;
        g.vy = g.vz = 0;
        const float f = (dx / n == 0 || dx == 0) ? 10 : n;
        // Two turns on the way.
        g.spinX = g.spinY = 0;
        g.spinZ = fromRight ? 720 / f : -720 / f;
    }
}

// The letters are at their final x and y from the start and travel only in depth, 12 units from
// -10 to 2. A step of 0.01 gives 6 frames, a step of 0 gives 10.
void CTextAnimator::setUpZoomIn()
{
    const TextSettings& s = settings_;
    const float n = framesFor(12, s.step, 0.005f);
    for (TextGlyph& g : glyphs_) {
        g.startX = g.targetX = g.x - line_.width / 2;
        g.startY = g.targetY = s.lineTop - line_.height;
        g.startZ = -10;
        g.targetZ = 2;
        g.toStart();
        g.vx = g.vy = 0;
        g.vz = 12 / n;
    }
}

// Spreads one swell over the line and passes it from glyph to glyph. Five glyphs start with scales
// 1, 1.71, 2, 1.71 and 1, applied to the height in effect 23, the width in effect 25 and both in
// effect 24.
void CTextAnimator::swellingWave()
{
    const int effect = settings_.effect;
    if (!state_.initialised) {
        state_.initialised = true;
        layoutCentred();
        state_.waveFrames = 0;
        const int n = glyphCount();
        for (int k = 0; k < n; ++k) {
            // A single glyph has no wave to ride: it keeps its size.
            const float c = n > 1 ? 1 + std::sin(kPi * static_cast<float>(k) / static_cast<float>(n - 1)) : 1;
            TextGlyph& g = glyphs_[k];
            g.scaleX = effect == 23 ? 1 : c;
            g.scaleY = effect == 25 ? 1 : c;
            g.scaleZ = 1;
        }
    }
    // A repeat renews the clock but keeps the scales, so the wave runs on without a jump.
    if (timedCycleOver()) {
        if (countCycle()) {
            finish();
            return;
        }
        state_.holdStart = ticks_();
        state_.waveFrames = 0;
    }
    // Speed 1 shifts the swell every 5 frames, speed 4 every 2, anything faster on each frame.
    const int wait = settings_.rawSpeed > 4 ? 0 : static_cast<int>(6 - settings_.rawSpeed);
    if (state_.waveFrames >= wait) {
        // The swell travels left: every glyph takes the scales of the next.
        const TextGlyph first = glyphs_.front();
        for (size_t i = 0; i + 1 < glyphs_.size(); ++i) {
            glyphs_[i].scaleX = glyphs_[i + 1].scaleX;
            glyphs_[i].scaleY = glyphs_[i + 1].scaleY;
            glyphs_[i].scaleZ = glyphs_[i + 1].scaleZ;
        }
        // The first glyph's scales, kept before the loop overwrote them, go round to the last, so
        // the wave is never used up.
        glyphs_.back().scaleX = first.scaleX;
        glyphs_.back().scaleY = first.scaleY;
        glyphs_.back().scaleZ = first.scaleZ;
        state_.waveFrames = 0;
    }
    ++state_.waveFrames;
}

// Turns the ring once per cycle. Here holding is no pause: it marks that the turn has passed 360,
// and the next frame counts the cycle and starts again from 0.
void CTextAnimator::ring(bool carousel)
{
    if (!state_.initialised) {
        state_.initialised = true;
        measure();
        state_.turn = 0;
        state_.holding = false;
        placeRing(carousel);
    }
    if (state_.holding) {
        state_.holding = false;
        state_.turn = 0;
        if (countCycle()) {
            finish();
            return;
        }
    }
    placeRing(carousel);
    // Moves the rim by one step, whatever the ring's size: at radius 0.5 a step of 0.01 is about
    // 1.15 degrees. The radius comes from placeRing, which must have run before.
    state_.turn += settings_.step * 360 / (state_.ringRadius * 2 * kPi);
    if (state_.turn >= 360)
        state_.holding = true;
}

// Works out all places afresh from the current turn, so no rounding builds up from frame to frame.
void CTextAnimator::placeRing(bool carousel)
{
    const TextSettings& s = settings_;
    const int n = glyphCount();
    const float h = line_.height;
    // The ring grows with the text to make room: 4 glyphs give h / unitY, 12 give twice that. For
    // one or two glyphs the sine is practically 0, so they take a fixed radius.
    const float r0 = n < 3 ? s.unitY * h
                           : (carousel ? 1.2f : 1.0f) * h / (std::fabs(std::sin(2 * kPi / n)) * s.unitY);
    state_.ringRadius = (s.spacing + 1) * r0;
    // Set so that the top of the ring plus half the line's height meets lineTop.
    const float centre = s.lineTop - (s.unitY * state_.ringRadius + h / 2);
    for (int k = 0; k < n; ++k) {
        TextGlyph& g = glyphs_[k];
        // Even spacing less the turn so far: glyph 1 of 4 at a turn of 10 stands at 80 degrees.
        const float m = static_cast<float>(k) * 360 / static_cast<float>(n) - state_.turn;
        // Shifting by 90 degrees puts a glyph at angle 0 in the middle with z at 1.8, facing
        // front. Effects 28 and 29 mirror each other; the depth does not grow with the radius.
        if (carousel) {
            const float theta = s.effect == 28 ? m : 360 - m;
            g.setAngles(0, s.effect == 28 ? -m : m, s.baseAngleZ);
            g.y = s.lineTop - h;
            g.x = std::cos(radians(theta - 90)) * state_.ringRadius * s.unitX - g.cellWidth / 2;
            g.z = std::sin(radians(theta + 90)) * 1.8f;
        } else {
            // Effects 26 and 27 run in opposite directions. The letter is turned by the same angle
            // as its place on the ring, and the added 360 does not change that place.
            const float a = s.effect == 26 ? m : -m;
            const float theta = s.effect == 26 ? a : a + 360;
            g.setAngles(0, 0, s.baseAngleZ + a);
            g.y = std::sin(radians(theta)) * state_.ringRadius * s.unitY + centre;
            g.x = std::cos(radians(theta)) * state_.ringRadius * s.unitX - g.cellWidth / 2;
        }
    }
}

// Stores the layout as targets and moves the glyphs to a hidden y. It must follow a layout and run
// once for it: a second run would store the hidden y as the target.
void CTextAnimator::hideAtTargets()
{
    for (TextGlyph& g : glyphs_) {
        g.targetX = g.x;
        g.targetY = g.y;
        g.targetZ = g.z;
        g.startX = g.x;
        g.startY = kHiddenY;
        g.startZ = g.z;
        g.toStart();
    }
}

// Blinks by moving the glyphs between their targets and the hidden start; the cycle ends by time,
// wherever the blinking stands.
void CTextAnimator::blink()
{
    if (!state_.initialised) {
        state_.initialised = true;
        layoutCentred();
        state_.blinkShown = true;
        state_.subFrame = 0;
        hideAtTargets();
    }
    if (timedCycleOver()) {
        if (countCycle()) {
            finish();
            return;
        }
        state_.holdStart = ticks_();
        state_.blinkShown = true;
        state_.subFrame = 0;
    }
    // Speed 1 switches every 10 frames, speed 10 or more on each frame.
    if (state_.subFrame >= static_cast<int>(11 - settings_.rawSpeed)) {
        state_.subFrame = 0;
        state_.blinkShown = !state_.blinkShown;
        for (TextGlyph& g : glyphs_) {
            if (state_.blinkShown)
                g.toTarget();
            else
                g.toStart();
        }
    }
    ++state_.subFrame;
}

// Shows one more letter every 11 minus speed frames: at speed 1 a text of five takes 50 frames.
// The full text holds for the pause, then a repeat hides it and begins with the first letter.
void CTextAnimator::typewriter()
{
    if (!state_.initialised) {
        state_.initialised = true;
        layoutCentred();
        hideAtTargets();
        state_.subFrame = 0;
        state_.current = 0;
        state_.cycleCount = 0;
        finished_ = false;
    }
    if (state_.holding) {
        if (!holdOver())
            return;
        if (countCycle()) {
            state_.subFrame = 0;
            finish();
            return;
        }
        // current and subFrame are already 0 from the end of the last pass. This frame shows no
        // text; the first letter returns on the next.
        for (TextGlyph& g : glyphs_)
            g.toStart();
        return;
    }
    glyphs_[state_.current].toTarget();
    if (++state_.subFrame < static_cast<int>(11 - settings_.rawSpeed))
        return;
    state_.subFrame = 0;
    if (++state_.current >= glyphCount()) {
        state_.current = 0;
        beginHold();
    }
}

// Effects 37, 38 and 39 turn the letters about x, y and z. Cycles are timed, so the last one stops
// the letters at whatever angle they have reached.
void CTextAnimator::spin()
{
    const int axis = settings_.effect - 37;
    if (!state_.initialised) {
        state_.initialised = true;
        layoutCentred();
        for (TextGlyph& g : glyphs_)
            resetAngles(g);
        state_.holdStart = ticks_();
    }
    if (timedCycleOver()) {
        if (countCycle()) {
            finish();
            return;
        }
        state_.holdStart = ticks_();
    }
    for (TextGlyph& g : glyphs_) {
        // A reference, so that the step and the test below work on the chosen axis alone.
        float& angle = axis == 0 ? g.angleX : axis == 1 ? g.angleY : g.angleZ;
        angle -= settings_.rawSpeed;
        // From a base of 0, speed 2 comes round in 180 frames; the reset keeps the angle from
        // growing without end.
        if (angle <= -360)
            resetAngles(g);
    }
}
