#include "playback/tests/PlaybackFixture.h"

#include <random>

namespace {

// The GUI thread drives and edits a playing screen while the engine's thread
// plays it: nothing may deadlock, crash or race.
TEST(ConcurrentPlayback, TheGuiThreadDrivesAPlayingScreen)
{
    TestRoot root;
    root.config().mFrequency = 5;
    MessageEngine engine;
    engine.init(0);
    RecordingSink sink(256, 64);
    auto* screen = new DisplayDevice();
    screen->addRef();
    screen->data().screenWidth = 256;
    screen->data().screenHeight = 64;
    screen->init(&engine, &sink);

    Act* global = screen->createAct(true);
    std::vector<ActContent*> windows;
    for (int i = 0; i < 3; ++i) {
        Act* act = screen->createAct(false);
        ActContent* window = act->createActContent();
        window->data().width = 128;
        window->data().height = 64;
        windows.push_back(window);
    }
    ActContent* top = global->createActContent();
    top->data().width = 32;
    top->data().height = 32;
    windows.push_back(top);
    for (ActContent* window : windows)
        for (int m = 0; m < 3; ++m) {
            auto* material = new SolidMaterial(kRed + m, 2 + m);
            material->data().EnterAnimationType = m == 1 ? 40 : 0;
            material->data().LeaveAnimationType = m == 2 ? 21 : 0;
            window->addMaterial(material);
        }

    ASSERT_EQ(screen->play(), 0);
    ASSERT_TRUE(sink.waitForFramesAbove(0));
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) {
        ActContent* window = windows[random() % windows.size()];
        switch (random() % 9) {
        case 0:
            screen->pause();
            break;
        case 1:
            screen->resume();
            break;
        case 2:
            screen->playNext();
            break;
        case 3:
            screen->playPrevious();
            break;
        case 4:
            screen->stopPlay();
            break;
        case 5:
            screen->play();
            break;
        case 6:
            window->act()->nextMaterial();
            break;
        case 7: {
            auto* material = new SolidMaterial(kBlue, 3);
            window->addMaterial(material);
            break;
        }
        case 8:
            if (window->count() > 1)
                window->removeMaterial(window->first());
            break;
        }
    }
    screen->resume();
    ASSERT_EQ(screen->play(), 0);
    const int frames = sink.frames();
    EXPECT_TRUE(sink.waitForFramesAbove(frames));

    screen->clear();
    engine.shutdown();
    EXPECT_EQ(screen->refCount(), 1);
    screen->release();
}

} // namespace
