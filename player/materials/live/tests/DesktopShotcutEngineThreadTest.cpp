#include "DesktopGrab.h"
#include "SolidWindow.h"
#include "live/DesktopShotcut.h"
#include "playback/tests/PlaybackFixture.h"
#include "WaitUntil.h"

#include <QGuiApplication>
#include <QTest>

#include <sys/resource.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// A desktop capture that tells how many steps it has made.
class CountedCapture : public DesktopShotcut {
public:
    int work() override
    {
        const int next = DesktopShotcut::work();
        {
            std::lock_guard<std::mutex> guard(mutex_);
            ++steps_;
        }
        stepped_.notify_all();
        return next;
    }
    int steps()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        return steps_;
    }
    // Blocks this thread, running no events, until the capture has made that many steps.
    bool waitForSteps(int count)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return stepped_.wait_for(lock, std::chrono::milliseconds(hangDeadlineMs()), [&] { return steps_ >= count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable stepped_;
    int steps_ = 0;
};

// A screen that a running engine plays, as in the player: the capture's steps run on
// the engine's thread, and this thread, the GUI thread, makes the grabs only while it
// runs its events. A stop or clear from a menu runs no events until it returns.
class DesktopCaptureOnEngineThread : public ::testing::Test {
protected:
    DesktopCaptureOnEngineThread() { engine.init(0); }
    ~DesktopCaptureOnEngineThread() override { engine.shutdown(); }

    // A new screen playing a capture of the desktop's corner, the blue window in the
    // capture's top left, scaled to the screen, a step every millisecond.
    DisplayDevice* playCapture(int captureSize = 100)
    {
        auto* screen = new DisplayDevice();
        screen->addRef();
        screen->init(&engine, &sink);
        Act* act = screen->createAct(false);
        capture = new CountedCapture();
        WinPrintData& d = capture->data();
        d.width = captureSize;
        d.height = captureSize;
        d.zoom = 1;
        d.timeLast = 600;
        d.MidAnimationTime = 1;
        addWindowAt(*act, {0, 0, 100, 100})->addMaterial(capture);
        EXPECT_EQ(screen->play(act), 0);
        return screen;
    }
    // Runs this thread's events, so grabs are made, until the screen shows the desktop.
    bool showsTheDesktop()
    {
        return QTest::qWaitFor(
            [&] {
                const QImage shown = sink.last();
                return !shown.isNull() && (shown.pixel(50, 50) & 0xFFFFFF) == kBlue;
            },
            hangDeadlineMs());
    }
    // Waits without running this thread's events until the screen shows the desktop
    // at the point of its picture.
    bool showsTheDesktopWithoutEvents(QPoint point)
    {
        return sink.waitUntil([&] {
            const QImage shown = sink.last();
            return !shown.isNull() && (shown.pixel(point) & 0xFFFFFF) == kBlue;
        });
    }
    // Runs this thread's events, so grabs are made, while the screen shows a few frames.
    bool playsAFewFrames()
    {
        const int before = sink.frames();
        return QTest::qWaitFor([&] { return sink.frames() > before + 3; }, hangDeadlineMs());
    }
    static void drop(DisplayDevice* screen)
    {
        screen->clear();
        screen->release();
    }

    const std::unique_ptr<QWidget> desktop = showSolidWindow(QRect(0, 0, 100, 100), Qt::blue);
    CountedCapture* capture = nullptr; // of the screen played last
    TestRoot root;
    MessageEngine engine;
    RecordingSink sink{128, 128};
};

// Once the capture shows the desktop, its next steps ask for grabs that only this
// thread's events make. This thread runs none until the screen has ended, as a stop
// or clear from a menu does: the capture goes on stepping meanwhile, and the stop,
// which waits for the step under way, ends. A step that waited for its grab would
// give up only after the grab's wait each time: it could not make that many steps
// before the deadline.
TEST_F(DesktopCaptureOnEngineThread, StepsStopAndClearGoOnWhileTheGuiThreadMakesNoGrab)
{
    ASSERT_TRUE(desktop);
    const int stepsPastTheDeadline = hangDeadlineMs() / DesktopGrab::kGuiWaitMs + 1;
    const std::pair<const char*, void (*)(DisplayDevice&)> ends[] = {
        {"stop", [](DisplayDevice& screen) { screen.stopPlay(); }},
        {"clear", [](DisplayDevice& screen) { screen.clear(); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        DisplayDevice* screen = playCapture();
        ASSERT_TRUE(showsTheDesktop());
        EXPECT_TRUE(capture->waitForSteps(capture->steps() + stepsPastTheDeadline))
            << capture->steps() << " steps while the GUI thread made no grab";
        end(*screen);
        drop(screen);
        QCoreApplication::processEvents(); // the grabs asked for meanwhile come too late and are dropped
    }
}

// Plays and stops again and again while grabs are asked for and made; the last
// screen goes with grabs still to be made, which find their capture gone.
TEST_F(DesktopCaptureOnEngineThread, PlayingAndStoppingWithGrabsInFlightIsClean)
{
    ASSERT_TRUE(desktop);
    DisplayDevice* screen = playCapture();
    Act* act = screen->first();
    ASSERT_TRUE(showsTheDesktop());
    for (int round = 0; round < 20; ++round) {
        screen->stopPlay();
        ASSERT_EQ(screen->play(act), 0);
        ASSERT_TRUE(playsAFewFrames()) << round;
    }
    drop(screen);
    QCoreApplication::processEvents();
}

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// On an X11 desktop each step grabs into memory shared with the X server, on the
// engine's thread: the screen shows the desktop while this thread runs no events at
// all, and a step costs no page fault, where a fresh picture of the rectangle would
// fault hundreds of times.
TEST_F(DesktopCaptureOnEngineThread, WithSharedMemoryStepsGrabWithoutTheGuiThreadOrAPageFault)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "no X11 desktop to share memory with";
    ASSERT_TRUE(desktop);
    DisplayDevice* screen = playCapture(600);
    ASSERT_TRUE(showsTheDesktopWithoutEvents(QPoint(5, 5)));
    ASSERT_TRUE(capture->waitForSteps(capture->steps() + 5));
    constexpr int kSteps = 100;
    const long faultsBefore = minorFaults();
    ASSERT_TRUE(capture->waitForSteps(capture->steps() + kSteps));
    const long faults = minorFaults() - faultsBefore;
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer's allocator hands the sink's copies of the frames fresh pages.
    // The count is the whole process's: on a starved machine the other threads fault
    // a few times per step too, far below the hundreds a fresh picture costs.
    EXPECT_LT(faults, kSteps * 10);
#endif
    std::printf("%.2f page faults per step\n", double(faults) / kSteps);
    drop(screen);
}

} // namespace
