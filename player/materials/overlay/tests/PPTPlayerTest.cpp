/*
 * Drives a slide show laid over a running program and reads the result from the screen's pixels.
 * The fixture plays a green window and can write a three-slide presentation; with a file and a
 * screen the player attaches, pauses the program, and lets it go on after stop. The tests call the
 * slide timer by hand, so they do not wait for the slide time. The second test names a converter
 * that does not exist, to follow a show without slides.
 */
#include "overlay/PPTPlayer.h"

#include "OfficeFixtures.h"
#include "playback/tests/PlaybackFixture.h"

#include <QSaveFile>

namespace {

// A program of one green window under the show, on a screen of 280 x 100.
class PPTPlayerTest : public PlaybackFixture {
protected:
    PPTPlayerTest() : PlaybackFixture({280, 100})
    {
        screen->data().screenWidth = 280;
        screen->data().screenHeight = 100;
        attach();
        program = addAct(false);
        addSolid(addWindow(program, {0, 0, 280, 100}), kGreen, 600000);
        EXPECT_EQ(screen->play(program), 0);
        run(50);
    }
    ~PPTPlayerTest() override { screens.remove(screen); }

    // Slides 1 to 3 each carry a black bar: slide k's between x = 35k and 35k + 35
    // on this screen, on white.
    QString presentation()
    {
        const QString path = dir.filePath("show.fodp");
        QSaveFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(OfficeFixtures::presentation(3));
        EXPECT_TRUE(file.commit());
        return path;
    }
    // Tries one point per slide at mid height, x = 53, 123 and 193; a grey value below 64 counts
    // as the bar, and 0 means that none was found.
    int slideShown()
    {
        for (int slide = 1; slide <= 3; ++slide)
            if (qGray(sink.pixel(slide * 70 - 17, 50)) < 64)
                return slide;
        return 0;
    }

    ElementManager<DisplayDevice> screens;
    Act* program = nullptr;
};

TEST_F(PPTPlayerTest, ShowsTheSlidesOverTheFirstScreenAndAdvancesOnTheTimer)
{
    screens.append(screen);
    PPTPlayer player(screens);
    player.addFile(presentation());
    PPTPlaySettings settings;
    settings.autoPlay = true;
    settings.slideSeconds = 2;
    ASSERT_EQ(player.play(0, &settings), 1);
    EXPECT_TRUE(player.isAttached(screen));
    EXPECT_TRUE(program->isPaused());
    run(50);
    EXPECT_EQ(slideShown(), 1);
    EXPECT_EQ(sink.pixel(5, 5), kWhite);

    // The return value tells whether the timer is still needed: true on reaching slide 2, false on
    // reaching slide 3 and false again while that one stands.
    EXPECT_TRUE(player.onSlideTimer());
    run(50);
    EXPECT_EQ(slideShown(), 2);
    EXPECT_FALSE(player.onSlideTimer()) << "the last slide stands: the timer may stop";
    run(50);
    EXPECT_EQ(slideShown(), 3);
    EXPECT_FALSE(player.onSlideTimer());

    player.stop();
    EXPECT_FALSE(player.isAttached(screen));
    EXPECT_FALSE(program->isPaused());
    run(50);
    EXPECT_EQ(sink.pixel(140, 50), kGreen);
}

TEST_F(PPTPlayerTest, AShowThatCannotBeConvertedLeavesTheScreenAttachedAndStill)
{
    PPTPlayer player(screens, ConverterSettings{QStringLiteral("/nonexistent/soffice"), 1000});
    // Three results are told apart: -1 without a file or a screen, with nothing attached; 0 when
    // attached but without slides; 1, in the test above, when the show runs.
    EXPECT_EQ(player.play(0, nullptr), -1) << "no file";
    PPTFile* file = player.addFile(presentation());
    EXPECT_EQ(player.play(0, nullptr), -1) << "no screen";
    EXPECT_FALSE(player.isAttached(screen));

    screens.append(screen);
    EXPECT_EQ(player.play(0, nullptr), 0);
    EXPECT_TRUE(player.isAttached(screen));
    EXPECT_TRUE(program->isPaused());
    EXPECT_FALSE(player.onSlideTimer());
    const int frames = sink.frames();
    run(200);
    EXPECT_EQ(sink.frames(), frames) << "nothing is picked: the screen keeps its last picture";
    EXPECT_EQ(sink.pixel(140, 50), kGreen);

    player.stop();
    EXPECT_FALSE(player.isAttached(screen));
    EXPECT_TRUE(player.removeFile(file));
    EXPECT_FALSE(player.removeFile(file));
    player.stop(); // without a link: nothing happens
}

} // namespace
