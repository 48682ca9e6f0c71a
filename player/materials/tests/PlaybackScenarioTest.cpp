#include "PictureFixture.h"

#include "playback/DisplayAssistant.h"

namespace {

// A 1024 x 128 screen with a global act on top and acts A, (empty) C and B of
// pictures, played under the manual clock.
class PlaybackScenario : public PictureFixture {
protected:
    void SetUp() override
    {
        attach();
        global = addAct(true);
        KVPicture* top = addPicture(addWindow(global, {0, 0, 256, 128}), pictureFile("red.png", kRed), 100000);
        top->data().MidAnimationTime = 100000;

        a = addAct(false);
        KVPicture* green = addPicture(addWindow(a, {0, 0, 1024, 128}), pictureFile("green.png", kGreen, 512, 64), 2000);
        green->data().EnterAnimationType = 40; // fade in over 1000 ms
        green->data().LeaveAnimationType = 40; // fade out over 1000 ms

        c = addAct(false); // no content: never played

        b = addAct(false);
        addPicture(addWindow(b, {0, 0, 1024, 128}), pictureFile("blue.bmp", kBlue), 2000);

        DisplayAssistant* assistant = screen->assistants().addAssistant();
        assistant->setWindow(&turned);
        assistant->setRotateAngle(assistantRotationAngle(4));
    }

    Act* global = nullptr;
    Act* a = nullptr;
    Act* b = nullptr;
    Act* c = nullptr;
    RecordingSink turned{64, 64};
};

TEST_F(PlaybackScenario, PlaysABThenAAgainWithTheGlobalActOnTop)
{
    ASSERT_EQ(screen->play(), 0);
    EXPECT_TRUE(global->isPlaying());
    EXPECT_EQ(screen->currentAct(), a);

    run(500); // A fades in
    const int fading = qGreen(sink.pixel(600, 64));
    EXPECT_GT(fading, 60);
    EXPECT_LT(fading, 200);
    EXPECT_EQ(sink.pixel(100, 64), kRed);

    run(1000); // A shown fully, the global act on top
    EXPECT_EQ(sink.pixel(600, 64), kGreen);
    EXPECT_EQ(sink.pixel(100, 64), kRed);
    // The assistant turned a quarter clockwise: the screen's left quarter is its top.
    EXPECT_EQ(turned.pixel(32, 5), kRed);
    EXPECT_EQ(turned.pixel(32, 50), kGreen);
    EXPECT_EQ(turned.pixel(5, 32), kGreen);

    screen->pause(); // nothing is drawn while paused
    const int frames = sink.frames();
    run(500);
    EXPECT_EQ(sink.frames(), frames);
    EXPECT_EQ(sink.pixel(600, 64), kGreen);
    screen->resume(); // A's picture ends now and fades out
    run(500);
    EXPECT_GT(sink.frames(), frames);
    EXPECT_EQ(screen->currentAct(), a);
    const int leaving = qGreen(sink.pixel(600, 64));
    EXPECT_GT(leaving, 60);
    EXPECT_LT(leaving, 200);

    run(600); // A is over: C has no content, so B plays
    EXPECT_EQ(screen->currentAct(), b);
    EXPECT_EQ(sink.pixel(600, 64), kBlue);
    EXPECT_EQ(sink.pixel(100, 64), kRed);

    run(2000); // B is over: back to A
    EXPECT_EQ(screen->currentAct(), a);
    EXPECT_TRUE(global->isPlaying());
    for (const auto& [act, started] : root.actStates)
        EXPECT_NE(act, c);
}

TEST_F(PlaybackScenario, ActOverMovesToTheNextPlayableAct)
{
    ASSERT_EQ(screen->play(), 0);
    run(100);
    Act* over = a;
    engine.post(5, &over, sizeof over, screen, 0);
    run(100);
    EXPECT_EQ(screen->currentAct(), b);
    over = b;
    engine.post(5, &over, sizeof over, screen, 0);
    run(100);
    EXPECT_EQ(screen->currentAct(), a);
}

} // namespace
