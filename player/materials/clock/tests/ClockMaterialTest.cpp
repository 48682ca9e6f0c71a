#include "clock/CClock.h"
#include "playback/tests/PlaybackFixture.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QEvent>

#include <chrono>
#include <thread>

namespace {

class ClockMaterial : public PlaybackFixture {
protected:
    // A clock whose every frame ends one period of its play time.
    CClock* addClock(ActContent* window, int periods)
    {
        auto* clock = new CClock();
        clock->data().Times = periods;
        clock->data().AnimationTime = 0;
        window->addMaterial(clock);
        return clock;
    }
    // The twelve o'clock mark, a pixel wide at this size, somewhere near the top centre.
    bool twelveMarkShown()
    {
        const QImage frame = sink.last();
        for (int y = 1; y < 5; ++y) {
            for (int x = 60; x < 68; ++x) {
                const QRgb pixel = frame.pixel(x, y);
                if (qGreen(pixel) > 100 && qRed(pixel) < 50 && qBlue(pixel) < 50)
                    return true;
            }
        }
        return false;
    }
};

TEST_F(ClockMaterial, DrawsAtStartAndEveryFrameUntilItsPeriodsAreOver)
{
    attach();
    Act* act = addAct(false);
    ActContent* window = addWindow(act, {0, 0, 128, 128});
    CClock* clock = addClock(window, 3);
    SolidMaterial* after = addSolid(window, kBlue, 60000);
    ASSERT_EQ(screen->play(act), 0);
    // Frame 1 at start, frame 2 a millisecond later, frame 3 200 ms after that ends the third period.
    run(150);
    EXPECT_EQ(window->currentMaterial(), clock);
    ASSERT_TRUE(sink.waitForFramesAbove(0));
    EXPECT_TRUE(twelveMarkShown());
    run(100);
    EXPECT_EQ(window->currentMaterial(), after);
}

TEST_F(ClockMaterial, OnePeriodOrNoneEndsWithTheFirstPeriod)
{
    for (int periods : {0, 1}) {
        attach();
        Act* act = addAct(false);
        ActContent* window = addWindow(act, {0, 0, 128, 128});
        addClock(window, periods);
        SolidMaterial* after = addSolid(window, kBlue, 60000);
        ASSERT_EQ(screen->play(act), 0);
        run(40);
        EXPECT_EQ(window->currentMaterial(), after) << periods;
        screen->clear();
        engine.runPending();
    }
}

// A screen that a running engine plays, as in the player: a material's start runs
// on the engine's thread while the GUI thread (this one) stops and clears.
class ClockOnEngineThread : public ::testing::Test {
protected:
    ClockOnEngineThread() { engine.init(0); }
    ~ClockOnEngineThread() override { engine.shutdown(); }

    TestRoot root;
    MessageEngine engine;
    RecordingSink sink{128, 128};
};

// Counts the calls queued to the application object, which runs them on the GUI thread.
class CallsToTheGuiThread : public QObject {
public:
    CallsToTheGuiThread() { qApp->installEventFilter(this); }
    ~CallsToTheGuiThread() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::MetaCall)
            ++count;
        return false;
    }
};

// A start that asked the GUI thread for something while that thread waited for the
// start (in a stop or a clear) stalled both until its wait gave up, seconds later. A
// start now asks that thread for nothing: no call is queued to it meanwhile.
TEST_F(ClockOnEngineThread, StopAndClearDuringTheClocksStartNeverWaitForTheGuiThread)
{
    const std::pair<const char*, void (*)(DisplayDevice&)> ends[] = {
        {"stop", [](DisplayDevice& screen) { screen.stopPlay(); }},
        {"clear", [](DisplayDevice& screen) { screen.clear(); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        auto* screen = new DisplayDevice();
        screen->addRef();
        screen->init(&engine, &sink);
        Act* act = screen->createAct(false);
        // Made here, on the GUI thread, as the player makes its materials.
        auto* clock = new CClock();
        clock->addRef();
        addWindowAt(*act, {0, 0, 128, 128})->addMaterial(clock);
        const int32_t listed = clock->refCount();
        QCoreApplication::sendPostedEvents();
        CallsToTheGuiThread calls;
        ASSERT_EQ(screen->play(act), 0);
        // The window's reference and the one its start takes: the start is under way
        // (or done). No events of this thread run meanwhile, as in a stop from a menu.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(hangDeadlineMs());
        while (clock->refCount() < listed + 2 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        ASSERT_EQ(clock->refCount(), listed + 2);
        end(*screen);
        // What the start queued for this thread arrives now.
        QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
        EXPECT_EQ(calls.count, 0);
        screen->clear();
        clock->release();
        screen->release();
    }
}

}  // namespace
