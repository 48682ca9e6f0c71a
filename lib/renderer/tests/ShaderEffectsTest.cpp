/*
 * Steps the text animator frame by frame without GL and checks the state a drawer would read from
 * it: phase, holding flag, effect texture, particles and flag mesh. ShaderEffectBench sets up one
 * effect. Each animate() makes one frame, while the pause runs on the bench's own clock, so a test
 * ends a hold by adding kPauseMs to now and animating once more. The last tests check how text
 * settings choose the shader's mode, second pass and lit view.
 */
#include "shader/TextShader.h"
#include "TextTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr std::uint32_t kPauseMs = 1000;

// Sets the record first and the particles after it, so every test starts with an animator that has
// its text but has not made a frame. The pause is fixed at kPauseMs so that a test can step over
// it exactly.
struct ShaderEffectBench : AnimatorBench {
    explicit ShaderEffectBench(int effect, int speed = 10, const QString& text = QStringLiteral("ab"))
    {
        TextEffectParam p = squareRecord(text, effect);
        p.speed = speed;
        p.pauseMs = kPauseMs;
        animator.setParam(p);
        animator.setupParticles(0);  // as the renderer does when it makes its context
    }
    float phase() const { return animator.state().phase; }
    // Frames until the phase first reaches `value`.
    int framesUntilPhase(float value, int limit = 1000)
    {
        // The comparison is exact, so it finds just those values the phase is clamped to or lands
        // on; any value skipped between two steps gives -1 after the limit. Frames made before the
        // call are not counted.
        for (int frame = 1; frame <= limit; ++frame) {
            animator.animate();
            if (phase() == value)
                return frame;
        }
        return -1;
    }
};

TEST(ShaderEffects, SplitAndJoinMeetsWhenItsPhaseHasRunDownThenHolds)
{
    ShaderEffectBench bench(10);
    // The step does not divide the way evenly: with kStep at 2 / 83, 1 / (4 × 2 / 83) is 10.4, so
    // the eleventh frame gets there, and the phase must stop at 0 instead of passing it.
    EXPECT_EQ(bench.framesUntilPhase(0), static_cast<int>(std::ceil(1 / (4 * kStep))));
    EXPECT_TRUE(bench.animator.state().holding);
    bench.animator.animate();
    EXPECT_EQ(bench.phase(), 0) << "held together for the pause";
    EXPECT_FALSE(bench.animator.finished());
    // Time alone ends the hold; the frame before it, with the clock unchanged, left the effect
    // unfinished.
    bench.now += kPauseMs;
    bench.animator.animate();
    EXPECT_TRUE(bench.animator.finished());
}

TEST(ShaderEffects, DissolveStartsEmptyOverNoiseAndShowsTheTextOnceThePhaseIsOne)
{
    ShaderEffectBench bench(11);
    bench.animator.animate();
    EXPECT_EQ(bench.phase(), 0) << "the first frame discards every fragment";
    const EffectTextureData& noise = bench.animator.effectTexture();
    EXPECT_EQ(noise.kind, EffectTextureData::Kind::Noise);
    ASSERT_EQ(noise.width, 100);
    ASSERT_EQ(noise.height, 100);
    ASSERT_EQ(noise.bytes.size(), 100u * 100u);
    const auto zeros = std::count(noise.bytes.begin(), noise.bytes.end(), 0);
    const auto full = std::count(noise.bytes.begin(), noise.bytes.end(), 255);
    EXPECT_EQ(zeros + full, 10000) << "every texel black or white";
    // For an even split about 5000 of each are expected, with a spread of about 50, so 4000 does
    // not fail by chance but does catch a lopsided texture.
    EXPECT_GT(zeros, 4000);
    EXPECT_GT(full, 4000);
    // Counted after the first frame, which shows phase 0 without a step: 1 / (5 × 2 / 83) = 8.3,
    // so nine more frames.
    EXPECT_EQ(bench.framesUntilPhase(1), static_cast<int>(std::ceil(1 / (5 * kStep))));
    bench.now += kPauseMs;
    bench.animator.animate();
    EXPECT_TRUE(bench.animator.finished());
    EXPECT_EQ(bench.animator.effectTexture().kind, EffectTextureData::Kind::None) << "the noise is freed";
}

TEST(ShaderEffects, TheNoiseRepeatsForTheSameSeed)
{
    std::vector<std::uint8_t> noise[2];
    for (auto& bytes : noise) {
        ShaderEffectBench bench(11);
        // The seed goes in before the first frame, since the noise is already there when that
        // frame is done.
        bench.animator.seed(42);
        bench.animator.animate();
        bytes = bench.animator.effectTexture().bytes;
    }
    EXPECT_EQ(noise[0], noise[1]);
}

TEST(ShaderEffects, ANewEffectsTextureIsNeverTakenForThePictureBefore)
{
    ShaderEffectBench bench(11);
    bench.animator.animate();
    const int noise = bench.animator.effectTexture().generation;
    // A new record restarts the effect's pictures; the drawer must see each one as new.
    for (int effect : {11, 12}) {
        // Effect 11 again gives a texture of the same kind and size, so the generation is what
        // tells it from the old one. It must differ right after the record is set, before a frame
        // is made, and still differ after the frame.
        bench.animator.setParam(squareRecord(QStringLiteral("ab"), effect));
        EXPECT_NE(bench.animator.effectTexture().generation, noise) << effect;
        bench.animator.animate();
        EXPECT_NE(bench.animator.effectTexture().generation, noise) << effect;
    }
}

TEST(ShaderEffects, ScanBandCrossesAndStartsAgainWhileTheCycleRunsByTime)
{
    ShaderEffectBench bench(13);
    // With kStep at 2 / 83 a frame moves the band by 0.24. Eight frames bring it to 0.93, and the
    // ninth would reach 1.17, past the edge at 1, so that frame shows -1 again.
    const int crossing = static_cast<int>(std::ceil(2 / (10 * kStep)));
    for (int frame = 1; frame < crossing; ++frame) {
        bench.animator.animate();
        EXPECT_NEAR(bench.phase(), -1 + frame * 10 * kStep, 1e-4) << frame;
    }
    bench.animator.animate();
    EXPECT_EQ(bench.phase(), -1) << "past the right edge the band starts again at the left";
    EXPECT_FALSE(bench.animator.finished());
    bench.now += kPauseMs;
    bench.animator.animate();
    EXPECT_TRUE(bench.animator.finished()) << "a cycle lasts the pause, whatever the band does";
}

TEST(ShaderEffects, SearchlightSwingsFromEdgeToEdgeAndBack)
{
    ShaderEffectBench bench(30, 1);
    bench.animator.animate();
    EXPECT_FLOAT_EQ(bench.animator.state().phaseStep, 0.01f);
    // Starts below the lowest phase of -1, so the first frame compared replaces it.
    float highest = -2;
    int turnFrame = 0;
    for (int frame = 2; frame <= 400; ++frame) {
        const float before = bench.phase();
        bench.animator.animate();
        // Keeps the first frame on which the phase falls. The 0 stands for no turn yet, which
        // works because the frames here count from 2.
        if (bench.phase() < before && !turnFrame)
            turnFrame = frame;
        highest = std::max(highest, bench.phase());
    }
    EXPECT_NEAR(highest, 1, 0.011);
    EXPECT_NEAR(turnFrame, 201, 2) << "200 frames from -1 to 1";
    EXPECT_NEAR(bench.phase(), -1, 0.03) << "and 200 back";
}

TEST(ShaderEffects, ParticleBurstShowsAGlyphAndItsParticlesEveryStep)
{
    ShaderEffectBench bench(6, 1, QStringLiteral("abcde"));
    const int perPoint = CTextAnimator::kParticlesPerPoint;
    // Frame 34 is the last one before the fifth step ends at 5 × 7 = 35, so the frame after the
    // loop must begin the hold.
    for (int frame = 1; frame <= 34; ++frame) {
        bench.animator.animate();
        const CTextAnimator& a = bench.animator;
        ASSERT_EQ(a.particles().particles().size(), 5u * perPoint);
        // A step of max(3, 8 - 1) = 7 frames; glyph k lands on the second frame of its step.
        EXPECT_EQ(a.particles().visibleLimit, perPoint * (1 + frame / 7)) << frame;
        // Glyph 1's particles appear on frame 7 and the glyph lands on frame 9, so for two frames
        // its stars fly alone. Until it lands, a glyph waits at kHiddenY; there is no position in
        // between.
        for (int k = 0; k < 5; ++k) {
            const TextGlyph& g = a.glyphs()[k];
            const bool landed = frame >= 7 * k + 2;
            EXPECT_EQ(g.y == g.targetY, landed) << "glyph " << k << " frame " << frame;
            EXPECT_EQ(g.y == CTextAnimator::kHiddenY, !landed) << "glyph " << k << " frame " << frame;
        }
    }
    bench.animator.animate();
    EXPECT_TRUE(bench.animator.state().holding) << "after the last glyph";
}

TEST(ShaderEffects, ParticlesBurstFromTheGlyphCentresInTheGlyphColours)
{
    ShaderEffectBench bench(8);
    bench.animator.animate();
    const CParticalSystemShader& particles = bench.animator.particles();
    EXPECT_EQ(particles.effectType, 8);
    const TextGlyph& second = bench.animator.glyphs()[1];
    // Particles are stored glyph by glyph, so this index is the first one of the second glyph.
    const CParticalSystemShader::Particle& p = particles.particles()[CTextAnimator::kParticlesPerPoint];
    // Built from the target position, because on the first frame the glyph itself is still hidden
    // elsewhere.
    const QVector3D centre(second.targetX + second.cellWidth / 2, second.targetY + second.boxHeight / 2, 0);
    EXPECT_LT((p.position - centre).length(), 0.2f) << "near its glyph's centre after the warm-up";
    EXPECT_EQ(p.colour.red, second.red);
}

TEST(ShaderEffects, RampHoldsAtItsEndAndKeepsTheRenderTargetUntilItFinishes)
{
    ShaderEffectBench bench(34);
    // At one kStep a frame the ramp needs 83 / 2 = 41.5, so 42 frames, and then stays at exactly
    // 1.
    EXPECT_EQ(bench.framesUntilPhase(1), static_cast<int>(std::ceil(1 / kStep)));
    EXPECT_TRUE(bench.animator.state().renderTarget);
    bench.now += kPauseMs;
    bench.animator.animate();
    EXPECT_TRUE(bench.animator.finished());
    // The target is needed through the whole hold and is given up with the frame that finishes the
    // effect.
    EXPECT_FALSE(bench.animator.state().renderTarget);
}

TEST(ShaderEffects, TheFlagsWaveMovesOneRowAFrame)
{
    ShaderEffectBench bench(17);
    bench.animator.animate();
    const std::vector<QVector3D>& mesh = bench.animator.flagMesh();
    const int side = CTextAnimator::kFlagSide;
    ASSERT_EQ(mesh.size(), static_cast<size_t>(side * side));
    EXPECT_TRUE(bench.animator.state().renderTarget);
    for (int i = 0; i < side; ++i) {
        // After one frame row i carries the height that row i + 1 began with, and the last row
        // takes that of row 0. The sine has a period of 49 rows, so rows 0 and 49 start equal,
        // both at 0.
        const float original = 0.5f * std::sin(2 * 3.14159265f * static_cast<float>((i + 1) % side) / 49);
        // The height depends on i alone, so points along the same row must agree.
        for (int j : {0, 17, 49}) {
            const QVector3D& p = mesh[i * side + j];
            EXPECT_NEAR(p.z(), original, 1e-5) << i << ", " << j;
            EXPECT_FLOAT_EQ(p.x(), i / 25.0f - 1);
            EXPECT_FLOAT_EQ(p.y(), j / 25.0f - 1);
        }
    }
}

TEST(TextShaderInputs, TheCentreIsTheLinesMiddleCutTowardZeroToHundredths)
{
    EXPECT_FLOAT_EQ(TextShader::centre(0.5f, 0.5f), 0.25f);
    // -0.206 - 0.5 / 2 = -0.456 becomes -0.45; rounding to nearest or down would give -0.46
    // instead.
    EXPECT_FLOAT_EQ(TextShader::centre(-0.206f, 0.5f), -0.45f);
    EXPECT_FLOAT_EQ(TextShader::centre(0.0f, 0.0f), 0.0f);
}

TEST(TextShaderInputs, EachEffectTakesItsModeAndPass)
{
    struct Case {
        int effect;
        int textStyle;
        int glyphMode;
        int secondPass;
        TextShader::LitView lit;
    };
    using L = TextShader::LitView;
    // The columns are effect, text style, then the expected glyph mode, second pass and lit view.
    // The last rows show when the style counts: style 2 brings its second pass with effect 0 but
    // not with effect 1. Effect 6 draws its glyphs in plain mode 0, as its stars come from the
    // particle system.
    const Case cases[] = {
        {10, 0, 1, TextShader::kNoSecondPass, L::None}, {11, 0, 2, TextShader::kNoSecondPass, L::None},
        {12, 0, 3, TextShader::kNoSecondPass, L::None}, {13, 0, 4, TextShader::kNoSecondPass, L::None},
        {14, 0, 0, 5, L::None},                         {15, 0, 6, TextShader::kNoSecondPass, L::Flat},
        {16, 0, 7, TextShader::kNoSecondPass, L::Flat}, {17, 0, 0, TextShader::kFlagMode, L::None},
        {30, 0, 10, TextShader::kNoSecondPass, L::None}, {31, 0, 11, TextShader::kNoSecondPass, L::None},
        {34, 0, 0, 12, L::None},                        {35, 0, 0, 13, L::None},
        {36, 0, 0, 14, L::None},                        {0, 2, 0, 9, L::None},
        {0, 3, 6, TextShader::kNoSecondPass, L::Flat},  {28, 0, 6, TextShader::kNoSecondPass, L::Perspective},
        {1, 2, 0, TextShader::kNoSecondPass, L::None},  {6, 0, 0, TextShader::kNoSecondPass, L::None},
    };
    for (const Case& c : cases) {
        TextSettings s;
        s.effect = c.effect;
        s.textStyle = c.textStyle;
        EXPECT_EQ(TextShader::glyphMode(s), c.glyphMode) << c.effect << "/" << c.textStyle;
        EXPECT_EQ(TextShader::secondPassMode(s), c.secondPass) << c.effect << "/" << c.textStyle;
        // Ties the two answers together: a second pass reads what the first one drew, so the
        // render target is wanted exactly when there is such a pass.
        EXPECT_EQ(TextShader::drawsIntoRenderTarget(s), c.secondPass != TextShader::kNoSecondPass);
        EXPECT_EQ(TextShader::litView(s), c.lit) << c.effect << "/" << c.textStyle;
    }
}

}  // namespace
