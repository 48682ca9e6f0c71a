/*
 * Takes renderers through their whole life: made, set up, started, drawn from, stopped and
 * released, both through the library's two exports and as objects made directly. Settings go in
 * before Start(), which makes the GL context; frames then come from RenderFrame() on the host's
 * thread or, with manual rendering off, from the renderer's own thread. The tests tell whether a
 * frame arrived by filling the target picture with a known colour and looking for a change.
 * GetPlayState() turning true marks the end of the clock's periods.
 */
#include "IExportOpenGLLib.h"
#include "RendererFixture.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLibrary>

#include <chrono>
#include <thread>

namespace {

// The library loaded as the player loads it: by path, the two exports by name.
class RendererLibraryTest : public testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the tests may call both
    // function pointers without checking them. The casts cannot verify the signatures: the
    // typedefs in the interface header must match what the library exports.
    void SetUp() override
    {
        library_.setFileName(QStringLiteral(PIXELFORGE_LIBRARY));
        ASSERT_TRUE(library_.load()) << library_.errorString().toStdString();
        create_ = reinterpret_cast<CreateExportOpenGLObjFn>(library_.resolve("CreateExportOpenGLObj"));
        destroy_ = reinterpret_cast<DestroyExportOpenGLObjFn>(library_.resolve("DestroyExportOpenGLObj"));
        ASSERT_TRUE(create_ && destroy_);
    }

    QLibrary library_;
    CreateExportOpenGLObjFn create_ = nullptr;
    DestroyExportOpenGLObjFn destroy_ = nullptr;
};

// With an animation time of 0 the play ends after exactly as many frames as there are periods:
// quickClock(2) is still playing after the first frame and done after the second.
ClockParam quickClock(int periods)
{
    ClockParam param;
    param.areaWidth = 64;
    param.areaHeight = 64;
    param.clock.Times = periods;
    param.clock.AnimationTime = 0;  // every frame ends a period
    // The dial alone: glyphs cost most of a frame, and their drawing is tested elsewhere.
    param.clock.StaticTextDisplay = false;
    param.clock.DateTxtDisplay = false;
    param.clock.HourScaleShape = 0;
    return param;
}

TEST_F(RendererLibraryTest, FiftyRenderersInARowStartRenderAndGo)
{
    for (int i = 0; i < 50; ++i) {
        // Declared before the renderer and alive until after destroy_(), because the renderer
        // draws into this picture through the pointer it is given.
        QImage picture = filledPicture(64, 64, qRgb(1, 2, 3));
        IExportOpenGLLib* renderer = create_();
        ASSERT_NE(renderer, nullptr);
        renderer->SetTargetDC(&picture, 64, 64);
        renderer->SetMaterialKind(15);
        renderer->SetClockParam(quickClock(2));
        EXPECT_EQ(renderer->Start(0, 0, 64, 64), 0);
        ASSERT_TRUE(renderer->HasGLContext()) << i;
        renderer->RenderFrame();
        EXPECT_FALSE(renderer->GetPlayState());
        renderer->RenderFrame();
        EXPECT_TRUE(renderer->GetPlayState());
        // A changed corner pixel proves that the frame was copied into the target, not just drawn.
        EXPECT_NE(picture.pixel(0, 0), qRgb(1, 2, 3)) << i;
        renderer->Stop();
        EXPECT_FALSE(renderer->GetPlayState());  // Stop restarts the play timer
        destroy_(renderer);
    }
    // The export has to accept null as well.
    destroy_(nullptr);
}

TEST_F(RendererLibraryTest, CapabilitiesOnTheMachinesGL)
{
    IExportOpenGLLib* renderer = create_();
    EXPECT_GE(renderer->GetGLVersion(), 330);
    // rfind with position 0 can match at the start only, so this is a prefix test.
    EXPECT_EQ(renderer->GetGLVersionString().rfind("OpenGL version: ", 0), 0u);
    EXPECT_TRUE(renderer->IsEffectSupported(10, 0));
    EXPECT_TRUE(renderer->IsModeSupported(0, 2));
    EXPECT_FALSE(renderer->IsEffectSupported(5, 41));
    EXPECT_TRUE(renderer->GetPlayState());  // kind 0 has nothing to play
    // The questions above are answered without leaving this renderer with a context; that comes
    // with Start().
    EXPECT_FALSE(renderer->HasGLContext());
    renderer->Stop();  // never started: returns at once
    destroy_(renderer);
}

TEST(RendererTest, StopAndRestartUseTheSameObject)
{
    QImage picture = filledPicture(64, 64, qRgb(1, 2, 3));
    RendererPtr renderer = makeRenderer();
    renderer->SetTargetDC(&picture, 64, 64);
    renderer->SetMaterialKind(OPENGLLIB_UTIL::kClockKind);
    // The second round starts 80 wide instead of 64, so the frame has to follow the new size
    // although the target picture stays 64 wide. The material kind is set once and must survive
    // Stop().
    for (int round = 0; round < 2; ++round) {
        renderer->SetClockParam(quickClock(1));
        renderer->Start(0, 0, 64 + round * 16, 64);
        renderer->RenderFrame();
        EXPECT_TRUE(renderer->GetPlayState()) << round;
        EXPECT_EQ(renderer->lastFrame().size(), QSize(64 + round * 16, 64));
        renderer->Stop();
        // After Stop nothing is drawn until the next Start.
        picture.fill(qRgb(1, 2, 3));
        renderer->RenderFrame();
        EXPECT_EQ(picture.pixel(0, 0), qRgb(1, 2, 3));
    }
}

TEST(RendererTest, ReleasedOnAnotherThreadThanItsContext)
{
    // A plain pointer, since a RendererPtr would release the object on this thread, and the
    // release on the other thread is the point of the test.
    auto* renderer = new OPENGLLIB_UTIL;
    renderer->SetMaterialKind(OPENGLLIB_UTIL::kClockKind);
    renderer->Start(0, 0, 32, 32);
    ASSERT_TRUE(renderer->HasGLContext());
    renderer->RenderFrame();
    // The join comes before the deferred deletes are sent, so Release() has finished by then. No
    // event loop runs in this test, so those events have to be sent by hand.
    std::thread([renderer] {
        renderer->RenderFrame();  // not the context's thread: draws nothing, ends nothing
        renderer->Release();
    }).join();
    // The surface goes on the GUI thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(RendererTest, AnEmptyAreaCopiesNothingButTheClockStillEnds)
{
    QImage picture = filledPicture(16, 16, qRgb(1, 2, 3));
    RendererPtr renderer = makeRenderer();
    renderer->SetTargetDC(&picture, 16, 16);
    renderer->SetMaterialKind(OPENGLLIB_UTIL::kClockKind);
    renderer->SetClockParam(quickClock(2));
    // A width of 0 leaves no pixels to draw, yet each RenderFrame() must still count a period;
    // otherwise a host waiting for GetPlayState() would wait forever.
    renderer->Start(0, 0, 0, 16);
    renderer->RenderFrame();
    EXPECT_FALSE(renderer->GetPlayState());
    renderer->RenderFrame();
    EXPECT_TRUE(renderer->GetPlayState());
    EXPECT_EQ(picture.pixel(8, 8), qRgb(1, 2, 3));
    EXPECT_TRUE(renderer->lastFrame().isNull());
}

TEST(RendererTest, PreviewStartedAgainWithANewSizeTakesItsContextBackFirst)
{
    RendererPtr renderer = makeRenderer();
    renderer->SetManualRender(false);
    renderer->SetFrameInterval(0);
    renderer->SetMaterialKind(OPENGLLIB_UTIL::kClockKind);  // plays one period of 1000 ms
    // Covers a restart with another size and one with the same size, both without a Stop()
    // between. A GL context can be current on one thread at a time, so Start() has to get it back
    // from the render thread before using it here.
    for (int side : {64, 80, 80}) {
        renderer->Start(0, 0, side, side);
        ASSERT_TRUE(renderer->HasGLContext()) << side;
    }
    // The render thread goes on drawing with the new context until the period ends.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(hangDeadlineMs());
    // The deadline turns a hang into a failed check on the play state below.
    while (!renderer->GetPlayState() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_TRUE(renderer->GetPlayState());
    renderer->Stop();
    // Back in host-driven mode the same context draws on the host's thread.
    renderer->SetManualRender(true);
    renderer->Start(0, 0, 80, 80);
    renderer->RenderFrame();
    EXPECT_EQ(renderer->lastFrame().size(), QSize(80, 80));
}

TEST(RendererTest, PreviewModeDrawsOnItsOwnThreadAndCopiesNothing)
{
    QImage picture = filledPicture(64, 64, qRgb(1, 2, 3));
    RendererPtr renderer = makeRenderer();
    renderer->SetTargetDC(&picture, 64, 64);
    renderer->SetManualRender(false);
    // A negative interval must neither replace the current one nor keep the valid 0 after it from
    // taking effect.
    renderer->SetFrameInterval(-5);  // ignored
    renderer->SetFrameInterval(0);
    renderer->SetMaterialKind(OPENGLLIB_UTIL::kClockKind);
    renderer->SetClockParam(quickClock(3));
    renderer->Start(0, 0, 64, 64);
    ASSERT_TRUE(renderer->HasGLContext());
    // Three frames of the render thread end the clock's three periods.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(hangDeadlineMs());
    while (!renderer->GetPlayState() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    // Read before Stop(), which restarts the play timer and would make this false again.
    EXPECT_TRUE(renderer->GetPlayState());
    renderer->Stop();
    EXPECT_EQ(picture.pixel(32, 32), qRgb(1, 2, 3));
}

}  // namespace
