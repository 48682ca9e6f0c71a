#include "clock/CClock.h"
#include "playback/tests/PlaybackFixture.h"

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

}  // namespace
