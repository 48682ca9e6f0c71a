/*
 * Checks a notice laid over a screen of 200 x 100: its window covers the right half, so the left
 * half tells whether what plays beneath goes on. The fixture puts the screen in a list and hands
 * that list to the notice; a test then calls show, lets playback run and reads the caught frames.
 * A global act made for the notice goes with it, while one already there stays and loses the
 * notice's window again. The last test moves the notice while it shows.
 */
#include "overlay/Notice.h"

#include "playback/tests/PlaybackFixture.h"
#include "text/SimpleText.h"

namespace {

class NoticeTest : public PlaybackFixture {
protected:
    NoticeTest() : PlaybackFixture({200, 100}), notice(screens)
    {
        screens.append(screen);
        attach();
        WindowData& w = notice.windowData();
        w.LeftBorder = 100;
        w.width = 100;
        w.height = 100;
        SingleLineTxtData& t = notice.textData();
        t.simpletext = "通知 NOTICE";
        t.SimpleTxtType = 403; // still
        t.FontSize = 60;
        t.AnimationTime = 60000;
    }
    // The body runs before the members and the base fixture are destroyed, so the screen leaves
    // the list while both still exist.
    ~NoticeTest() override { screens.remove(screen); }

    // Whether anything but black shows in the notice's half of the screen (or the other half).
    bool noticeShows(int left = 100)
    {
        // Every second pixel in both directions is tried, 50 x 50 points, with the alpha byte
        // masked off. Left 100 scans x = 100 to 198, left 0 scans x = 0 to 98.
        const QImage frame = sink.last();
        for (int y = 0; y < 100; y += 2)
            for (int x = left; x < left + 100; x += 2)
                if ((frame.pixel(x, y) & 0xFFFFFF) != 0)
                    return true;
        return false;
    }
    // The mark, not the position, tells the notice's window from the others; null when the act
    // holds none. The act itself must not be null.
    ActContent* noticeWindow(Act* global)
    {
        for (int i = 0; i < global->count(); ++i)
            if (global->at(i)->noticeMark())
                return global->at(i);
        return nullptr;
    }

    // Declared before the notice, which takes it in its constructor and is destroyed first.
    ElementManager<DisplayDevice> screens;
    Notice notice;
};

TEST_F(NoticeTest, ShowsInAGlobalActMadeForItAndGoesWithIt)
{
    Act* program = addSolidAct(kRed, 60000);
    ASSERT_EQ(screen->play(program), 0);
    run(100);
    EXPECT_FALSE(noticeShows());

    EXPECT_EQ(notice.show(-1, 7), 0);
    Act* global = screen->globalAct();
    ASSERT_NE(global, nullptr);
    EXPECT_TRUE(global->noticeMark());
    ActContent* window = noticeWindow(global);
    ASSERT_NE(window, nullptr);
    auto* text = dynamic_cast<SimpleText*>(window->first());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->data().simpletext, "通知 NOTICE");
    EXPECT_EQ(text->noticeValues(), std::make_pair(7, 0));
    run(1500);
    EXPECT_TRUE(noticeShows());
    EXPECT_EQ(sink.pixel(50, 50), kRed) << "the program plays on beneath";

    notice.hide(-1);
    EXPECT_EQ(screen->globalAct(), nullptr) << "the act made for the notice is removed";
    run(100);
    EXPECT_FALSE(noticeShows());
    EXPECT_EQ(sink.pixel(50, 50), kRed);
}

TEST_F(NoticeTest, UsesAGlobalActThatIsThereAndLeavesIt)
{
    Act* global = addAct(true);
    addSolid(addWindow(global, {0, 0, 50, 50}), kBlue, 60000);
    ASSERT_EQ(screen->play(), 0);
    run(100);
    ASSERT_TRUE(global->isPlaying());

    notice.show(0, 0);
    EXPECT_EQ(screen->globalAct(), global);
    // The act stays unmarked although the window added to it is marked; an act made for the notice
    // carries the mark itself.
    EXPECT_FALSE(global->noticeMark());
    EXPECT_EQ(global->count(), 2);
    run(1500);
    EXPECT_TRUE(noticeShows());
    EXPECT_EQ(sink.pixel(25, 25), kBlue) << "the global act was not restarted";

    notice.show(0, 0); // a second show uses the same window
    EXPECT_EQ(global->count(), 2);
    notice.hide(0);
    EXPECT_EQ(screen->globalAct(), global);
    EXPECT_EQ(global->count(), 1);
    EXPECT_EQ(noticeWindow(global), nullptr);
    run(100);
    EXPECT_FALSE(noticeShows());

    notice.show(5, 0); // no such screen
    EXPECT_EQ(global->count(), 1);
}

// A move while the notice shows takes it to its new place at once, the text
// playing on; a screen that does not show it is left alone.
TEST_F(NoticeTest, AMoveWhileItShowsTakesItThereWithoutARestart)
{
    notice.show(0, 0);
    run(1500);
    ASSERT_TRUE(noticeShows(100));
    ActContent* window = noticeWindow(screen->globalAct());
    Material* text = window->currentMaterial();
    ASSERT_NE(text, nullptr);

    notice.windowData().LeftBorder = 0;
    notice.moveShown();
    run(200);
    EXPECT_TRUE(noticeShows(0));
    EXPECT_FALSE(noticeShows(100));
    EXPECT_EQ(window->data().LeftBorder, 0);
    EXPECT_EQ(window->currentMaterial(), text) << "the text plays on";

    notice.hide(0);
    notice.windowData().LeftBorder = 100;
    // The act went with hide, so this move finds no notice window and must not create one for the
    // changed place.
    notice.moveShown();
    EXPECT_EQ(screen->globalAct(), nullptr) << "a move shows no notice that is not shown";
}

} // namespace
