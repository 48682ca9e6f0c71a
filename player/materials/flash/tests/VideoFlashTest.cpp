#include "MaterialFactory.h"
#include "ScriptedFlashControl.h"
#include "SwfTestMovie.h"
#include "flash/VideoFlash.h"
#include "playback/tests/PlaybackFixture.h"

#include <chrono>
#include <future>

namespace {
using namespace std::chrono_literals;

constexpr QRgb kMovieBackground = 0x336699;

class FlashMaterial : public PlaybackFixture {
protected:
    QString movieFile(int rate, int frames)
    {
        SwfTestMovie movie;
        movie.compressed = true;
        movie.rate = static_cast<uint16_t>(rate << 8);
        movie.frameCount = static_cast<uint16_t>(frames);
        movie.background = kMovieBackground;
        return movie.write(dir.filePath(QString("movie-%1-%2.swf").arg(rate).arg(frames)));
    }
    VideoFlash* addFlash(ActContent* window, const QString& path)
    {
        auto* movie = new VideoFlash();
        movie->setFilePath(path);
        window->addMaterial(movie);
        return movie;
    }
    // Plays an act of one window that shows the movies, then green; that window.
    ActContent* playMovies(const QStringList& paths)
    {
        attach();
        Act* act = addAct(false);
        ActContent* window = addWindow(act, {0, 0, 100, 100});
        for (const QString& path : paths)
            addFlash(window, path);
        after = addSolid(window, kGreen, 60000);
        EXPECT_EQ(screen->play(act), 0);
        return window;
    }
    // A movie in a window that no screen plays: the test calls start, work and stop.
    VideoFlash* bareMovie(const QString& path)
    {
        attach();
        ActContent* window = addWindow(addAct(false), {0, 0, 100, 100});
        window->surface().open(nullptr, true, QRect(0, 0, 100, 100));
        return addFlash(window, path);
    }
    // Plays the window's first material until the window moves on; how long that took.
    int64_t playUntilNext(ActContent* window, int limitMs)
    {
        Material* first = window->currentMaterial();
        const int64_t begin = clock.tickMs();
        for (int ms = 0; ms < limitMs && window->currentMaterial() == first; ++ms)
            run(1);
        return clock.tickMs() - begin;
    }
    // Moves the clock on in steps of 50 ms until the call running on another thread
    // has returned; how far it moved. Each step waits (up to the hang deadline) until
    // the call has looked at the clock since the last one: its waits end within a
    // step of their limits, however late its thread gets its turn.
    template <typename T>
    int64_t advanceUntilDone(std::future<T>& call)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(hangDeadlineMs());
        int64_t moved = 0;
        int64_t seen = clock.looks();
        while (call.wait_for(1ms) != std::future_status::ready && moved < 60000
               && std::chrono::steady_clock::now() < deadline) {
            if (clock.looks() == seen)
                continue;
            clock.advance(50);
            moved += 50;
            seen = clock.looks();
        }
        return moved;
    }

    ScopedFlashScript flash{clock};
    SolidMaterial* after = nullptr;
};

TEST_F(FlashMaterial, FactoryMakesItWithItsRecordDefaults)
{
    Material* made = createMaterial(20);
    auto* movie = dynamic_cast<VideoFlash*>(made);
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->data().itemtype, 20);
    EXPECT_EQ(movie->data().DelayTime, 10000);
    EXPECT_TRUE(movie->data().Native);
    made->addRef();
    made->release();
}

// 50 frames at 25 fps: a frame every 39 ms, finished on the frame that shows frame 49.
TEST_F(FlashMaterial, PlaysTheMovieOnceAtItsFrameIntervalThenFinishes)
{
    ActContent* window = playMovies({movieFile(25, 50)});
    run(100);
    EXPECT_EQ(sink.pixel(50, 50), kMovieBackground);
    const int64_t played = 100 + playUntilNext(window, 4000);
    EXPECT_EQ(window->currentMaterial(), after);
    EXPECT_GE(played, 1900);
    EXPECT_LE(played, 2050);
}

// Fewer frames than the rate: the worker counts 10000 / 39 = 256 frames and the
// movie ends on the 255th.
TEST_F(FlashMaterial, AMovieDrawnOnEveryRequestEndsAfterTenSecondsOfFrames)
{
    ActContent* window = playMovies({movieFile(25, 10)});
    const int64_t played = playUntilNext(window, 12000);
    EXPECT_EQ(window->currentMaterial(), after);
    EXPECT_EQ(flash.script().draws, 255);
    EXPECT_NEAR(played, 255 * 39, 60);
}

// Each fails its play and keeps its window for the time of a material that cannot
// tell its own, then the window goes on.
TEST_F(FlashMaterial, AMovieThatCannotPlayFailsAndTheWindowGoesOnAfterAWhile)
{
    flash.script().readyState = 3;
    ActContent* window = playMovies({dir.filePath("missing.swf"), movieFile(25, 50)});
    run(40);
    EXPECT_NE(window->currentMaterial(), after);
    run(2 * Material::kUnknownPlayPeriodMs);
    EXPECT_EQ(window->currentMaterial(), after);
    EXPECT_EQ(sink.pixel(50, 50), kGreen);
    EXPECT_TRUE(flash.script().waitForReleasedControls(1, hangDeadlineMs()));
}

TEST_F(FlashMaterial, StopReleasesTheInstanceAndEveryStartMakesANewOne)
{
    VideoFlash* movie = bareMovie(movieFile(25, 30));
    for (int round = 1; round <= 2; ++round) {
        ASSERT_EQ(movie->start(), 1);
        EXPECT_EQ(movie->work(), 39);
        movie->stop();
        EXPECT_TRUE(flash.script().waitForReleasedControls(round, hangDeadlineMs()));
    }
    EXPECT_EQ(flash.script().draws, 2);
    // The surface is 100 x 100: the movie's picture reaches one past its right and bottom.
    EXPECT_EQ(flash.script().hostSizes(), std::vector<QSize>(2, QSize(101, 101)));
}

// A worker hung in a draw: the frame is given up after 3 s, stop goes on closing
// after 6 s, and the worker, released later, ends without touching what was freed.
TEST_F(FlashMaterial, AHungWorkerIsLeftBehindAndEndsLaterOnItsOwn)
{
    VideoFlash* movie = bareMovie(movieFile(25, 50));
    ASSERT_EQ(movie->start(), 1);
    EXPECT_EQ(movie->work(), 39);

    flash.script().hangDraws();
    clock.advance(40);
    auto frame = std::async(std::launch::async, [movie] { return movie->work(); });
    ASSERT_TRUE(flash.script().waitForHungDraw(hangDeadlineMs()));
    EXPECT_GE(advanceUntilDone(frame), 3000);
    EXPECT_EQ(frame.get(), 39);

    auto stopped = std::async(std::launch::async, [movie] { movie->stop(); });
    const int64_t waited = advanceUntilDone(stopped);
    stopped.get();
    EXPECT_GE(waited, 6000);
    EXPECT_LT(waited, 8000);

    movie->window()->removeMaterial(movie);
    screen->clear();
    flash.script().releaseDraws();
    EXPECT_TRUE(flash.script().waitForReleasedControls(1, hangDeadlineMs()));
}
} // namespace
