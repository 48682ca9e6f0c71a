// The background particle layer drawn for real through the renderer.
#include "RendererFixture.h"
#include "TextRenderSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Pixels in the layer's colours: blue, or magenta (as much red), never green.
int particlePixels(const QImage& frame)
{
    int count = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            count += qBlue(pixel) > 30 && qGreen(pixel) < qBlue(pixel) / 2 ? 1 : 0;
        }
    }
    return count;
}

TEST(BackgroundParticleRender, SwitchedOnItDrawsParticlesAndOffNone)
{
    for (const bool on : {false, true}) {
        QImage picture = filledPicture(128, 128, qRgb(1, 2, 3));
        RendererPtr renderer = makeRenderer();
        renderer->SetTargetDC(&picture, 128, 128);
        renderer->setParticleBackground(on);
        renderer->Start(0, 0, 128, 128);
        ASSERT_TRUE(renderer->HasGLContext());
        int most = 0;
        for (int frame = 0; frame < 20; ++frame) {
            renderer->RenderFrame();
            most = std::max(most, particlePixels(renderer->lastFrame()));
        }
        if (on) {
            EXPECT_GT(most, 50);
            EXPECT_EQ(renderer->particleBackground().particles().size(),
                      size_t(OPENGLLIB_UTIL::kBackgroundParticles));
        } else {
            EXPECT_EQ(most, 0);
            EXPECT_TRUE(renderer->particleBackground().particles().empty());
        }
    }
}

// Switched on while a text plays, the layer waits for the next Start: until then every
// frame is cleared as before and a scrolling text leaves no trail.
TEST(BackgroundParticleRender, SwitchedOnWhilePlayingItWaitsForTheNextStart)
{
    RendererPtr plain = startText(textRecord(QStringLiteral("HI"), 0, 402));
    RendererPtr switched = startText(textRecord(QStringLiteral("HI"), 0, 402));
    switched->setParticleBackground(true);
    renderFrames(*plain, 30);
    renderFrames(*switched, 30);
    EXPECT_TRUE(switched->particleBackground().particles().empty());
    EXPECT_EQ(switched->lastFrame(), plain->lastFrame());
}

}  // namespace
