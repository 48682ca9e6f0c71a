#include "NullRenderer.h"
#include "RendererMaterial.h"
#include "playback/tests/PlaybackFixture.h"
#include "records/ClockData.h"

#include <vector>

namespace {

// A renderer with a context that paints the colours it is given, one a frame, and
// then draws nothing, as the renderer does when a frame fails.
class StandInRenderer : public NullRenderer {
public:
    std::vector<QRgb> frames;

    void SetTargetDC(QImage* target, int, int) override { target_ = target; }
    void RenderFrame() override
    {
        if (drawn_ < frames.size())
            target_->fill(opaque(frames[drawn_++]));
    }
    bool HasGLContext() override { return true; }

private:
    QImage* target_ = nullptr;
    size_t drawn_ = 0;
};

class StandInMaterial : public RendererMaterial<ClockData> {
public:
    static constexpr int kFrameMs = 200;
    explicit StandInMaterial(IExportOpenGLLib* renderer, FrameRepeats repeats = FrameRepeats::Seldom)
        : RendererMaterial(15, kFrameMs, renderer, repeats)
    {
    }

private:
    ~StandInMaterial() override = default;
    void applyParams(IExportOpenGLLib&, int, int) override {}
};

using RendererMaterialTest = PlaybackFixture;

TEST_F(RendererMaterialTest, AFrameTheRendererFailsToDrawShowsTheLastPictureAgain)
{
    // Outlives the fixture, which gives the renderer back when it ends.
    static StandInRenderer renderer;
    renderer.frames = {kRed, kGreen};
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 64, 32});
    window->addMaterial(new StandInMaterial(&renderer));
    ASSERT_EQ(screen->play(act), 0);

    run(StandInMaterial::kFrameMs + 10);
    EXPECT_EQ(sink.pixel(10, 10), kGreen);
    for (int frame = 0; frame < 3; ++frame) {
        run(StandInMaterial::kFrameMs);
        EXPECT_EQ(sink.pixel(10, 10), kGreen) << "failed frame " << frame;
    }
}

// Where frames often repeat (a clock between two seconds), a frame the same as the
// last is no new picture of the window: the screen need not draw that part again; a
// changed one is. Where they seldom do, every frame is new, with no compare.
class RendererRepeatTest : public PlaybackFixture, public ::testing::WithParamInterface<FrameRepeats> {};

TEST_P(RendererRepeatTest, AFrameTheSameAsTheLastIsNoNewPictureOnlyWhereFramesOftenRepeat)
{
    static StandInRenderer renderers[2];
    StandInRenderer& renderer = renderers[GetParam() == FrameRepeats::Often ? 0 : 1];
    // At start, a millisecond later and a period after that the same; then another.
    renderer.frames = {kRed, kRed, kRed, kGreen};
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 64, 32});
    window->addMaterial(new StandInMaterial(&renderer, GetParam()));
    ASSERT_EQ(screen->play(act), 0);

    run(10);
    const uint64_t first = window->surface().prepare().version;
    run(StandInMaterial::kFrameMs);
    if (GetParam() == FrameRepeats::Often)
        EXPECT_EQ(window->surface().prepare().version, first) << "the same picture again";
    else
        EXPECT_NE(window->surface().prepare().version, first) << "every frame new";
    EXPECT_EQ(sink.pixel(10, 10), kRed);
    run(StandInMaterial::kFrameMs);
    EXPECT_NE(window->surface().prepare().version, first) << "a new picture";
    run(StandInMaterial::kFrameMs);
    EXPECT_EQ(sink.pixel(10, 10), kGreen);
}

INSTANTIATE_TEST_SUITE_P(Repeats, RendererRepeatTest, ::testing::Values(FrameRepeats::Often, FrameRepeats::Seldom));

} // namespace
