// The effects of CTextAnimator whose look comes from the graphics processor: a phase
// handed to the text shader, a texture made here, the flag mesh or the particle burst.
// The glyphs hardly move; each frame changes the phase, the texture or the particles.
#include "CTextAnimator.h"
#include "MathConstants.h"

#include <algorithm>
#include <cmath>

// Returns true on frames that belong to a hold, which tells the caller to skip its own step. The
// frame on which the pause runs out still returns true: it counts the cycle, then either finishes
// with the phase left at its bound or runs restart, so the restarted state is drawn once before it
// moves.
template <typename Restart>
bool CTextAnimator::holdRule(Restart restart)
{
    if (!state_.holding)
        return false;
    if (holdOver()) {
        if (countCycle())
            finish();
        else
            restart();
    }
    return true;
}

// For effects whose cycle is a stretch of time and not a distance. True means the last cycle is
// over and the caller must leave the picture as it is; a repeat returns false, so the caller goes
// on to move in the same frame.
template <typename Restart>
bool CTextAnimator::timedCycleRule(Restart restart)
{
    if (!timedCycleOver())
        return false;
    if (countCycle()) {
        finish();
        return true;
    }
    // Renewed only for a repeat, or the next frame would find the time over again and count
    // another cycle.
    state_.holdStart = ticks_();
    restart();
    return false;
}

// Refills the shared effect texture at a tenth of the area each way: 1000 by 1000 pixels give 100
// by 100 texels, or 40000 bytes with four channels. The clamp keeps a negative size from becoming
// a huge unsigned one; an area under 10 pixels gives no bytes and texel is not called.
template <typename Texel>
void CTextAnimator::makeEffectTexture(EffectTextureData::Kind kind, int channels, Texel texel)
{
    EffectTextureData& t = effectTexture_;
    t.kind = kind;
    t.width = std::max(settings_.areaWidth / 10, 0);
    t.height = std::max(settings_.areaHeight / 10, 0);
    t.bytes.resize(static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * static_cast<size_t>(channels));
    // texel gets the first byte of its group and must write all its channels, since resize keeps
    // old bytes.
    for (size_t i = 0; i < t.bytes.size(); i += static_cast<size_t>(channels))
        texel(&t.bytes[i]);
    // Raised on each refill, so new contents can be told from old ones of the same size.
    ++t.generation;
}

// Moves the phase and starts the hold on arrival. The sign of delta picks the comparison, so the
// bound may lie on either side; an overshoot is pinned: from 0.03 with delta -0.04 the phase would
// be -0.01 and becomes 0.
void CTextAnimator::phaseToward(float bound, float delta)
{
    state_.phase += delta;
    if (delta >= 0 ? state_.phase >= bound : state_.phase <= bound) {
        state_.phase = bound;
        beginHold();
    }
}

void CTextAnimator::setupParticles(unsigned program)
{
    particles_.particlesPerPoint = kParticlesPerPoint;
    particles_.program = program;
    particles_.texture = 0;
    aimParticles();
    // Comes last, so that the program, effect, speed and colours are in place when it runs.
    particles_.Init();
}

// Gives the particles one colour per glyph in glyph order, the order in which resetEmitters lists
// its points. The list is cleared first because this runs again for every burst.
void CTextAnimator::aimParticles()
{
    particles_.effectType = settings_.effect;
    particles_.speed = settings_.rawSpeed;
    particles_.colours.clear();
    for (const TextGlyph& g : glyphs_)
        particles_.colours.push_back({g.red, g.green, g.blue, g.alpha});
}

void CTextAnimator::resetEmitters()
{
    // The record may have come after the context was made: burst with this text's
    // colours and this effect's gravity and speed.
    aimParticles();
    std::vector<QVector3D> points;
    // Emitters sit in the middle of the target places, because the glyphs themselves are at their
    // hidden start when a burst begins.
    for (const TextGlyph& g : glyphs_)
        points.emplace_back(g.targetX + g.cellWidth / 2, g.targetY + g.boxHeight / 2, g.targetZ);
    particles_.Burst(points);
    // Starts with one point's worth of particles; particleBurst adds another each time it moves on
    // to the next glyph.
    particles_.visibleLimit = particles_.particlesPerPoint;
}

// Reveals the glyphs one at a time: a glyph's first frame leaves it hidden, from the second it
// stands at its target, and the last frame of its share passes the turn on. After the last glyph
// comes the hold, then a repeat hides them all and bursts anew.
void CTextAnimator::particleBurst()
{
    if (!state_.initialised) {
        state_.initialised = true;
        state_.subFrame = 0;
        state_.current = 0;
        layoutCentred();
        // hideAtTargets needs the finished layout, and resetEmitters needs the targets that
        // hideAtTargets stores.
        hideAtTargets();
        resetEmitters();
    }
    // While the pause lasts, control falls through to Update, so the particles keep moving around
    // the standing text.
    if (state_.holding) {
        if (holdOver()) {
            if (countCycle()) {
                state_.subFrame = 0;
                finish();
                return;
            }
            for (TextGlyph& g : glyphs_) {
                g.toStart();
                resetAngles(g);
            }
            resetEmitters();
            return;
        }
    } else {
        // Speed 1 gives 7 frames a glyph, speed 5 or more gives 3. Fewer than 3 would skip the
        // branch that shows the glyph.
        const int stepFrames = std::max(3, static_cast<int>(8 - settings_.rawSpeed));
        if (++state_.subFrame >= stepFrames) {
            state_.subFrame = 0;
            if (++state_.current >= glyphCount()) {
                state_.current = 0;
                beginHold();
            }
            particles_.visibleLimit += particles_.particlesPerPoint;
        } else if (state_.subFrame >= 2) {
            TextGlyph& g = glyphs_[state_.current];
            g.toTarget();
            resetAngles(g);
        }
    }
    particles_.Update();
}

// Runs the phase from 1 down to 0, holds there for the pause and jumps back to 1. With a step of
// 0.01 the way takes about 25 frames.
void CTextAnimator::splitAndJoin()
{
    if (!state_.initialised) {
        state_.initialised = true;
        layoutCentred();
        state_.phase = 1;
    }
    if (holdRule([this] { state_.phase = 1; }))
        return;
    phaseToward(0, -4 * settings_.step);
}

void CTextAnimator::dissolveIn()
{
    if (!state_.initialised) {
        state_.initialised = true;
        layoutCentred();
        state_.phase = 0;
        // Made once in the setup, so repeats dissolve through the same pattern.
        makeEffectTexture(EffectTextureData::Kind::Noise, 1,
                          [this](std::uint8_t* texel) { *texel = random_.next() % 2 == 0 ? 0 : 255; });
        // Drawn at phase 0, the first frame shows nothing: the dissolve starts empty.
        return;
    }
    if (holdRule([this] { state_.phase = 0; }))
        return;
    phaseToward(1, 5 * settings_.step);
}

void CTextAnimator::speckle()
{
    if (!state_.initialised) {
        state_.initialised = true;
        layoutCentred();
        state_.speckleFrames = 0;
        effectTexture_.kind = EffectTextureData::Kind::Speckle;
    }
    // Speed 1 brings a new pattern every 10 frames, speed 10 or more one each frame.
    if (++state_.speckleFrames > static_cast<int>(10 - settings_.rawSpeed)) {
        state_.speckleFrames = 0;
        newSpeckles();
    }
    // The empty restart lets the speckles run on across repeats; only the end of the last cycle
    // sets the counter back.
    if (timedCycleRule([] {}))
        state_.speckleFrames = 0;
}

// Lit texels take the first colour of the settings, or white when there is none. Unlit ones are
// black but opaque, since alpha is 255 for both.
void CTextAnimator::newSpeckles()
{
    const std::vector<TextColour>& colours = settings_.colours;
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(value * 255)); };
    const std::uint8_t red = colours.empty() ? 255 : channel(colours.front().red);
    const std::uint8_t green = colours.empty() ? 255 : channel(colours.front().green);
    const std::uint8_t blue = colours.empty() ? 255 : channel(colours.front().blue);
    makeEffectTexture(EffectTextureData::Kind::Speckle, 4, [&](std::uint8_t* texel) {
        const bool lit = random_.next() % 2 != 0;
        texel[0] = lit ? red : 0;
        texel[1] = lit ? green : 0;
        texel[2] = lit ? blue : 0;
        texel[3] = 255;
    });
}

// Loops the phase from start to end for as long as the timed cycle lasts. Reaching the end is no
// cycle here: from -1 to 1 at 0.1 a frame, the phase wraps about every 20 frames, while the pause
// length decides when to count.
void CTextAnimator::sweepPhase(float start, float end, float step, bool withRenderTarget)
{
    if (!state_.initialised) {
        state_.initialised = true;
        layoutCentred();
        state_.phase = start;
        state_.renderTarget = withRenderTarget;
        state_.holdStart = ticks_();
    }
    if (timedCycleRule([this, start] { state_.phase = start; }))
        return;
    state_.phase += step;
    if (state_.phase >= end)
        state_.phase = start;
}

// Unlike sweepPhase, this runs to the end once, stays there for the pause and counts a cycle after
// each hold.
void CTextAnimator::rampPhase(float start, float end, float step)
{
    if (!state_.initialised) {
        state_.initialised = true;
        layoutCentred();
        state_.phase = start;
        state_.holding = false;
        state_.renderTarget = true;
    }
    if (holdRule([this, start] { state_.phase = start; }))
        return;
    phaseToward(end, step);
}

// The letters stand turned 30 degrees about y and do not move; only the phase loops from 0 to 1.
void CTextAnimator::lightSweep()
{
    if (!state_.initialised) {
        state_.initialised = true;
        layoutCentred();
        for (TextGlyph& g : glyphs_)
            g.setAngles(settings_.baseAngleX, 30, settings_.baseAngleZ);
        state_.phase = 0;
    }
    if (timedCycleRule([this] { state_.phase = 0; }))
        return;
    state_.phase += settings_.step;
    if (state_.phase >= 1)
        state_.phase = 0;
}

void CTextAnimator::inflateAndSpin()
{
    const TextSettings& s = settings_;
    if (!state_.initialised) {
        state_.initialised = true;
        layoutCentred();
        for (TextGlyph& g : glyphs_)
            g.setAngles(-20, s.baseAngleY, s.baseAngleZ);
        state_.phase = 1;
    }
    // Turned before the hold rule is asked, so the letters keep spinning while the phase waits at
    // 0.
    for (TextGlyph& g : glyphs_) {
        g.angleY -= s.rawSpeed;
        if (g.angleY <= -360)
            g.setAngles(-20, s.baseAngleY, s.baseAngleZ);
    }
    if (holdRule([this] { state_.phase = 1; }))
        return;
    phaseToward(0, -5 * s.step);
}

// Lays a square grid from -1 upward in steps of 0.04. Depth depends on i alone, so it is equal
// along j; at i = 49, where x is 0.96, one full wave is complete and the depth is back at about 0.
void CTextAnimator::setUpFlagMesh()
{
    flagMesh_.resize(kFlagSide * kFlagSide);
    for (int i = 0; i < kFlagSide; ++i) {
        for (int j = 0; j < kFlagSide; ++j) {
            flagMesh_[i * kFlagSide + j] = {static_cast<float>(i) / 25 - 1, static_cast<float>(j) / 25 - 1,
                                            0.5f * std::sin(kTwoPi * static_cast<float>(i) / 49)};
        }
    }
}

void CTextAnimator::wavingFlag()
{
    if (!state_.initialised) {
        state_.initialised = true;
        layoutCentred();
        state_.waveFrames = 0;
        setUpFlagMesh();
        state_.renderTarget = true;
    }
    // A repeat leaves the mesh alone, so the wave does not jump.
    if (timedCycleRule([this] { state_.waveFrames = 0; }))
        return;
    // The wave moves one row: each row takes the depth of the next, the last the first's.
    for (int j = 0; j < kFlagSide; ++j) {
        // Kept before the loop overwrites row 0.
        const float first = flagMesh_[j].z();
        for (int i = 0; i + 1 < kFlagSide; ++i)
            flagMesh_[i * kFlagSide + j].setZ(flagMesh_[(i + 1) * kFlagSide + j].z());
        flagMesh_[(kFlagSide - 1) * kFlagSide + j].setZ(first);
    }
}

void CTextAnimator::searchlight()
{
    if (!state_.initialised) {
        state_.initialised = true;
        layoutCentred();
        state_.phase = -1;
        // Speed 1 gives 0.01 a frame, 200 frames from edge to edge; speed 5 gives 40.
        state_.phaseStep = settings_.rawSpeed / 5 * 0.05f;
    }
    // A repeat starts at the left edge heading right, whichever way the swing was going.
    if (timedCycleRule([this] {
            state_.phase = -1;
            state_.phaseStep = std::fabs(state_.phaseStep);
        }))
        return;
    // The light or lens swings from the left edge to the right and back.
    if (state_.phase >= 1)
        state_.phaseStep = -std::fabs(state_.phaseStep);
    else if (state_.phase <= -1)
        state_.phaseStep = std::fabs(state_.phaseStep);
    // May pass the edge by part of a step. The next frame sets the direction through fabs instead
    // of flipping the sign, so two frames beyond the edge cannot turn it twice.
    state_.phase += state_.phaseStep;
}
