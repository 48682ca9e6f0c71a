#pragma once

#include "ClockPlayTimer.h"
#include "particles/CParticalSystemShader.h"
#include "ColourEffects.h"
#include "shader/EffectTexture.h"
#include "particles/RandomSource.h"
#include "TextEffectParam.h"
#include "TextGlyph.h"
#include "TextSettings.h"

#include <QVector3D>

#include <atomic>
#include <cstdint>
#include <vector>

// The colourful text of a renderer object: its settings, its glyphs and the motion
// effect that moves them one frame at a time, counting cycles until the effect has
// finished. Nothing here draws; TextFrameDrawer draws what it holds (the shader phase,
// the effect texture's pixels, the flag mesh, the particles and whether the effect
// wants its render target). Times are taken
// from a 32-bit millisecond tick count, differences unsigned so a wrap does no harm.
class CTextAnimator {
public:
    struct State {
        bool initialised = false;
        bool holding = false;        // pausing between cycles; ring effects: a turn is complete
        std::uint32_t holdStart = 0;
        int cycleCount = 0;
        int current = 0;             // the glyph a sequential effect works on
        int subFrame = 0;
        bool blinkShown = false;
        int waveFrames = 0;
        float turn = 0;              // ring effects, degrees
        float ringRadius = 0;
        float phase = 0;             // the text shader's inTime
        float phaseStep = 0;         // effects 30 and 31
        int speckleFrames = 0;
        bool renderTarget = false;   // the effect draws through the render target until it finishes
    };
    static constexpr int kFlagSide = 50;  // points of the flag mesh per side
    static constexpr int kParticlesPerPoint = 200;
    static constexpr float kHiddenY = 111;  // far above the area: where hidden glyphs wait
    struct LineMeasure {
        float advance = 0;
        float width = 0;
        float height = 0;
    };

    CTextAnimator(GlyphMetricsSource& metrics, ClockPlayTimer::TickSource ticks = ClockPlayTimer::systemTicks);

    // Applies a record: reset, settings, then the text (which rebuilds the glyphs).
    void setParam(const TextEffectParam& param);
    // Settings and play state back to their defaults; the glyphs stay.
    void reset();
    // Clears the play state only (cycles, finished, hold), from now.
    void resetPlayState();
    // The play state cleared and the glyphs built again from the text, so the effect
    // starts over as after its record arrived.
    void restart();
    void setText(const QString& text);
    // The view of the frame about to be drawn.
    void setView(int width, int height);
    // The particle system of effects 6 to 9 made ready for the program of a new context.
    void setupParticles(unsigned program);

    // One frame of the motion effect.
    void animate();

    bool finished() const { return finished_; }
    const TextSettings& settings() const { return settings_; }
    const State& state() const { return state_; }
    const std::vector<TextGlyph>& glyphs() const { return glyphs_; }
    const LineMeasure& line() const { return line_; }
    ColourEffects& colourEffects() { return colourEffects_; }
    const EffectTextureData& effectTexture() const { return effectTexture_; }
    // Point (i, j) at index i × kFlagSide + j.
    const std::vector<QVector3D>& flagMesh() const { return flagMesh_; }
    const CParticalSystemShader& particles() const { return particles_; }
    // The seed of the particles and the effect textures, for pictures that repeat.
    void seed(std::uint32_t seed);
    static bool particleEffect(int effect) { return effect >= 6 && effect <= 9; }

    // Sets each glyph's x (the running advance), y = 0, sizes and pivot; returns the measures.
    LineMeasure measure();

private:
    void rebuildGlyphs();
    void buildLine(bool moving);
    void layoutCentred();
    std::uint32_t elapsed() const { return ticks_() - state_.holdStart; }
    int glyphCount() const { return static_cast<int>(glyphs_.size()); }
    // Sets finished and lets go of the effect's render target and texture.
    void finish();
    // Counts one cycle; true when that was the last.
    bool countCycle();
    // The end of a distance cycle once the text has passed its way: counts it, and is
    // true when the effect goes on with the next cycle.
    bool nextDistanceCycle(bool passed);
    bool holdOver();
    bool timedCycleOver();
    void beginHold();
    void addSpin(TextGlyph& glyph) const;
    int tallestGlyph() const;
    void resetAngles(TextGlyph& glyph) const;
    void applyStyleOnFirstFrame();
    // Sequential arrival of glyph `current`; true when every glyph has arrived.
    bool arriveNext(bool turnOnTheWay);

    void horizontalScroll();
    void stillText();
    void verticalScroll();
    void risingTumble();
    void sequentialEntry();
    void setUpFlyIn();
    void setUpRollIn();
    void setUpZoomIn();
    void swellingWave();
    void ring(bool carousel);
    void placeRing(bool carousel);
    // Each glyph's place becomes its target, and it waits hidden above it.
    void hideAtTargets();
    void blink();
    void typewriter();
    void spin();

    // Effects drawn through the text shader's phase, a texture or the particles.
    // While holding: once the pause is over the cycle is counted and the effect either
    // finishes or restarts. True while holding (the frame does nothing more).
    template <typename Restart> bool holdRule(Restart restart);
    // Once the cycle's time is over: counted, then finished or restarted. True when
    // the effect has finished (the frame does nothing more).
    template <typename Restart> bool timedCycleRule(Restart restart);
    // The phase moves by delta; once at the bound (or past it) it stays there and the hold begins.
    void phaseToward(float bound, float delta);
    void particleBurst();
    // The particles take this effect's type and speed and the glyphs' colours.
    void aimParticles();
    void resetEmitters();
    void splitAndJoin();
    void dissolveIn();
    void speckle();
    void newSpeckles();
    void sweepPhase(float start, float end, float step, bool withRenderTarget);
    void rampPhase(float start, float end, float step);
    void lightSweep();
    void inflateAndSpin();
    void wavingFlag();
    void setUpFlagMesh();
    void searchlight();
    // A texture of an area tenth in each direction, its texels from `texel`.
    template <typename Texel> void makeEffectTexture(EffectTextureData::Kind kind, int channels, Texel texel);
    // No texture any more; the generation counts on, so whatever picture comes next is
    // new to the drawer, even after a reset.
    void dropEffectTexture();

    GlyphMetricsSource& metrics_;
    ClockPlayTimer::TickSource ticks_;
    TextSettings settings_;
    State state_;
    // Read by the host while a preview's render thread draws.
    std::atomic<bool> finished_{false};
    std::vector<TextGlyph> glyphs_;
    LineMeasure line_;
    ColourEffects colourEffects_;
    EffectTextureData effectTexture_;
    std::vector<QVector3D> flagMesh_;
    CParticalSystemShader particles_;
    RandomSource random_;
};
