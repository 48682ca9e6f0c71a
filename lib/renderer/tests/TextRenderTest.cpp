/*
 * Draws text through a real renderer and reads the result back from its last frame. The tests
 * compare positions, colours and brightness with tolerances, because glyph edges are smoothed and
 * the font decides the exact shapes. The glyph shape counter and the play state are checked
 * between frames.
 */
#include "TextRenderSupport.h"

#include <gtest/gtest.h>

#include <QPointF>

namespace {

TEST(TextRender, ALeftScrollMovesItsGlyphsLeftByItsStepPerFrame)
{
    RendererPtr renderer = startText(textRecord(QStringLiteral("HI"), 0, 402));
    renderFrames(*renderer, 20);
    const QPointF early = inkCentroid(renderer->lastFrame());
    // Forty frames cover about 482 of the 512 pixels, so the line that came in from the right has
    // not yet reached the left edge. Clipped letters would shift the centre and spoil the measured
    // distance.
    renderFrames(*renderer, 20);
    const QPointF later = inkCentroid(renderer->lastFrame());
    ASSERT_GT(early.x(), 0) << "the text has come in from the right";
    // 20 frames of 2 / 83 units scaled by 1000 / width, a unit being width / 2 pixels:
    // the same pixels per frame on any width.
    const double expected = 20 * 2.0 / 83 * 500;
    EXPECT_NEAR(early.x() - later.x(), expected, expected * 0.1);
    EXPECT_NEAR(early.y(), later.y(), 1) << "a horizontal scroll keeps its height";
}

TEST(TextRender, ASteadyFrameTessellatesNothing)
{
    RendererPtr renderer = startText(textRecord(QStringLiteral("ABAB"), 3));
    renderer->RenderFrame();
    // Four letters but two different ones, so two shapes are built. The counter runs on over the
    // renderer's life, so 2 after the change of text shows that the shapes were kept.
    EXPECT_EQ(renderer->glyphShapes().tessellations(), 2) << "each face and character once";
    renderFrames(*renderer, 5);
    EXPECT_EQ(renderer->glyphShapes().tessellations(), 2);
    renderer->SetTextEffectParam(textRecord(QStringLiteral("BA"), 3));
    renderer->RenderFrame();
    EXPECT_EQ(renderer->glyphShapes().tessellations(), 2) << "a new text of the same glyphs";
}

TEST(TextRender, AGradientOverlayColoursWhiteGlyphsAcrossTheArea)
{
    // Solid blocks leave no gaps, so the pixels sampled 120 to either side of the middle fall on
    // ink and not between letters.
    TextEffectParam p = textRecord(QString(8, kBlock.at(0)), 1);
    p.colourEffect = 1;
    p.colours = {0x0000FF, 0xFF0000};  // red to blue, red in the low byte
    RendererPtr renderer = startText(p);
    renderer->RenderFrame();
    const QImage frame = renderer->lastFrame();
    const QPointF centre = inkCentroid(frame);
    ASSERT_GT(centre.x(), 0);
    const int y = static_cast<int>(centre.y());
    const QRgb left = frame.pixel(kTextWidth / 2 - 120, y);
    const QRgb right = frame.pixel(kTextWidth / 2 + 120, y);
    EXPECT_GT(qRed(left), qBlue(left) + 40) << std::hex << left;
    EXPECT_GT(qBlue(right), qRed(right) + 40) << std::hex << right;
    EXPECT_EQ(frame.pixel(2, 2) & 0xFFFFFF, 0u) << "black stays black under the overlay";
}

TEST(TextRender, TheEdgeMaskFadesAScrollOutAtBothEnds)
{
    TextEffectParam p = textRecord(QString(4, kBlock.at(0)), 0, 402);
    p.colourEffect = 41;
    // A line that is not continuous would start outside the right edge and leave the middle black
    // on the first frame.
    p.continuous = true;  // the line fills the whole width
    RendererPtr renderer = startText(p);
    renderer->RenderFrame();
    const QImage frame = renderer->lastFrame();
    const int y = static_cast<int>(inkCentroid(frame).y());
    ASSERT_GT(y, 0);
    EXPECT_GT(qGray(frame.pixel(kTextWidth / 2, y)), 200);
    EXPECT_LT(qGray(frame.pixel(3, y)), 20) << "transparent at the left edge";
    EXPECT_LT(qGray(frame.pixel(kTextWidth - 4, y)), 20) << "and at the right";
    // The fade covers 0.3 units of 256 pixels, about 77 pixels; half of it is pixel 38, where
    // white should be near grey 128. Pixel 3 is only 4 percent along, about grey 10.
    const int halfWay = static_cast<int>(0.15 * kTextWidth / 2);  // half way along the fade of 0.3 units
    EXPECT_NEAR(qGray(frame.pixel(halfWay, y)), 128, 40);
}

TEST(TextRender, PlayStateFollowsTheEffectAndStopStartsItOver)
{
    TextEffectParam p = textRecord(QStringLiteral("ab"), 33);
    p.pauseMs = 0;
    p.repeatCount = 2;
    RendererPtr renderer = startText(p);
    EXPECT_FALSE(renderer->GetPlayState());
    // Each cycle is two glyph frames and one frame that ends the hold, so two cycles take six
    // frames. After five the effect must still be running.
    renderFrames(*renderer, 5);
    EXPECT_FALSE(renderer->GetPlayState());
    renderer->RenderFrame();
    EXPECT_TRUE(renderer->GetPlayState()) << "two cycles of two glyphs and a hold";
    renderer->Stop();
    EXPECT_FALSE(renderer->GetPlayState());
    // Stopping clears the finished state but keeps the text, so its two glyphs are still there.
    EXPECT_EQ(renderer->textAnimator().glyphs().size(), 2u);
}

}  // namespace
