// The shader, texture and particle effects drawn for real through the renderer.
#include "TextRenderSupport.h"

namespace {

// Counts the pixels brighter than grey 40, which leaves out the black background and faint edges.
// qGray weighs the channels 11, 16 and 5 out of 32, so pure blue comes to 39 and would not count
// as ink.
int inkPixels(const QImage& frame)
{
    int ink = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            ink += qGray(frame.pixel(x, y)) > 40 ? 1 : 0;
    }
    return ink;
}

// Frames add up over calls on the same renderer: after frameAfter(r, 1), frameAfter(r, 10) returns
// the eleventh frame.
QImage frameAfter(OPENGLLIB_UTIL& renderer, int frames)
{
    renderFrames(renderer, frames);
    return renderer.lastFrame();
}

TEST(ShaderEffectRender, TheTextProgramIsBuiltWithTheContext)
{
    RendererPtr renderer = startText(textRecord(QStringLiteral("A"), 10));
    EXPECT_NE(renderer->program(), 0u) << "compiles and links on this GL";
}

TEST(ShaderEffectRender, EveryShaderTextureAndParticleEffectDraws)
{
    for (int effect : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 30, 31, 34, 35, 36}) {
        RendererPtr renderer = startText(textRecord(QString(4, kBlock.at(0)), effect));
        int mostInk = 0;
        // Some effects begin with an empty or nearly empty area, so the best of up to 30 frames
        // counts, and the loop stops as soon as one has enough ink.
        for (int frame = 0; frame < 30 && mostInk <= 500; ++frame) {
            renderer->RenderFrame();
            mostInk = std::max(mostInk, inkPixels(renderer->lastFrame()));
        }
        EXPECT_GT(mostInk, 500) << "effect " << effect;
    }
}

TEST(ShaderEffectRender, SplitAndJoinMeetsAsTheStillText)
{
    const QString text(4, kBlock.at(0));
    RendererPtr still = startText(textRecord(text, 1));
    const QImage whole = frameAfter(*still, 1);
    RendererPtr split = startText(textRecord(text, 10));
    const QImage apart = frameAfter(*split, 1);
    // Both texts are the same, so the whole text's ink is the measure for how much of the split
    // one is in view.
    EXPECT_LT(inkPixels(apart), inkPixels(whole) / 4) << "far apart on the first frame";
    // 1 / (4 × 2 / 83) frames bring the phase to 0.
    const QImage met = frameAfter(*split, 10);
    EXPECT_EQ(met, whole);
}

TEST(ShaderEffectRender, DissolveStartsEmptyAndShowsTheTextThroughTheNoise)
{
    RendererPtr renderer = startText(textRecord(QString(4, kBlock.at(0)), 11));
    EXPECT_EQ(inkPixels(frameAfter(*renderer, 1)), 0) << "the first frame is empty";
    // Frames 2 to 4 raise the phase to 3 × 5 × 2 / 83 = 0.36, so part of the noise still hides the
    // text. Ten more frames take it past the tenth, where the phase has reached 1.
    const int partly = inkPixels(frameAfter(*renderer, 3));
    const int whole = inkPixels(frameAfter(*renderer, 10));
    EXPECT_GT(partly, 0);
    EXPECT_LT(partly, whole);
}

TEST(ShaderEffectRender, ASpeckleAfterADissolveShowsOnlyItsOwnColour)
{
    TextEffectParam p = textRecord(QString(4, kBlock.at(0)), 11);
    // Pure green makes a leftover texture visible: the dissolve's noise has white texels, and
    // these would bring red into the picture.
    p.colours = {0x00FF00};
    RendererPtr renderer = startText(p);
    renderFrames(*renderer, 3);
    // The next record starts a new effect: its texture must not be the dissolve's noise.
    p.effect = 12;
    // The record changes without a Stop(), so the context and whatever textures it holds carry
    // over into the new effect.
    renderer->SetTextEffectParam(p);
    for (int frame = 1; frame <= 3; ++frame) {
        const QImage picture = frameAfter(*renderer, 1);
        int red = 0;
        int green = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                red += qRed(picture.pixel(x, y)) > 40 ? 1 : 0;
                green += qGreen(picture.pixel(x, y)) > 40 ? 1 : 0;
            }
        }
        EXPECT_EQ(red, 0) << "frame " << frame;
        EXPECT_GT(green, 0) << "frame " << frame;
    }
}

TEST(ShaderEffectRender, ScanInvertsABandOfTheText)
{
    TextEffectParam p = textRecord(QString(8, kBlock.at(0)), 13);
    RendererPtr renderer = startText(p);
    // After 4 frames the band runs from -1 + 4 × 10 × 2 / 83 = -0.036 to 0.064.
    const QImage frame = frameAfter(*renderer, 4);
    const int y = static_cast<int>(inkCentroid(frame).y());
    ASSERT_GT(y, 0);
    // Clip x runs from -1 to 1 over the width, so pixel = (x + 1) × width / 2. The band is 0.1
    // wide in clip units, a twentieth of the width; the probes sit 5 pixels inside it, 40 before
    // its start and 50 after its start, beyond its end.
    const int bandStart = static_cast<int>((1 - 0.036) * kTextWidth / 2);
    EXPECT_LT(qGray(frame.pixel(bandStart + 5, y)), 20) << "white inverted to black";
    EXPECT_GT(qGray(frame.pixel(bandStart - 40, y)), 200);
    EXPECT_GT(qGray(frame.pixel(bandStart + 50, y)), 200);
}

TEST(ShaderEffectRender, ParticlesFlyBeforeTheirGlyphLands)
{
    RendererPtr renderer = startText(textRecord(QString(3, kBlock.at(0)), 6));
    EXPECT_GT(inkPixels(frameAfter(*renderer, 1)), 0) << "the first glyph's stars, the glyph still hidden";
    // The limit covers the particles of a single point, so the ink above comes from the first
    // glyph's burst alone.
    EXPECT_EQ(renderer->textAnimator().particles().visibleLimit, CTextAnimator::kParticlesPerPoint);
}

TEST(ShaderEffectRender, ReflectionMirrorsTheTextDimlyIntoTheLowerHalf)
{
    TextEffectParam p = textRecord(QString(4, kBlock.at(0)), 36);
    p.topOffset = 8;
    p.fontSize = 40;
    RendererPtr renderer = startText(p);
    const QImage frame = frameAfter(*renderer, 2);
    const QPointF centre = inkCentroid(frame);
    ASSERT_GT(centre.y(), 0);
    const int x = kTextWidth / 2;
    const int textRow = 20;
    // Mirrors the row about the middle of the area: row 0 pairs with the last row. White at a
    // quarter is 255 / 4, about 64.
    const int mirrorRow = kTextHeight - 1 - textRow;
    EXPECT_GT(qGray(frame.pixel(x, textRow)), 200) << "the text";
    EXPECT_NEAR(qGray(frame.pixel(x, mirrorRow)), 64, 12) << "its reflection at a quarter";
}

}  // namespace
