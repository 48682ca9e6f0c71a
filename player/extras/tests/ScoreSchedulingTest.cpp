/*
 * Checks how the shared scheduler takes screens away from their own acts, puts the score board on
 * them and hands them back. The fixture builds simulated screens whose sinks record pixels, on an
 * engine with a manual clock, so time passes only where a test calls run(). Tests read two signs:
 * a paused act means that its screen has been taken, and a pixel's colour tells what the screen
 * really presents. The two can differ, because a screen may be taken before the board's content is
 * shown. The scheduler outlives each fixture, so the destructor has to detach everything the
 * constructor gave it.
 */
#include "ControlScheduling.h"
#include "DlgScoreManager.h"
#include "RecordingDialogs.h"
#include "ScoreBoardTestHost.h"
#include "SportScoreView.h"
#include "playback/tests/PlaybackFixture.h"

#include <QFile>
#include <QPushButton>

namespace {

// The same blue as the "#0000ff" set in the constructor, written without an alpha byte to match
// what pixel() returns.
constexpr QRgb kBoardBlue = 0x0000FF;

// Three screens (screenIds 1, 2 and 2) on a manual engine, each playing a green act.
class ScoreScheduling : public ::testing::Test {
protected:
    ScoreScheduling() : engine(clock)
    {
        engine.init(0);
        const int ids[] = {1, 2, 2};
        for (int i = 0; i < 3; ++i) {
            // The sink has the same size as the act's window, 64 x 32, so the point that shown()
            // samples lies inside the green.
            sinks.push_back(std::make_unique<RecordingSink>(64, 32));
            auto* screen = new DisplayDevice();
            // This reference belongs to the fixture and is given up by release() in the
            // destructor.
            screen->addRef();
            screen->data().screenId = ids[i];
            screen->init(&engine, sinks.back().get());
            Act* act = screen->createAct(false);
            ActContent* window = act->createActContent();
            window->data().width = 64;
            window->data().height = 32;
            window->addMaterial(new SolidMaterial(kGreen, 600000));
            screen->play(act);
            screens.append(screen);
            acts.push_back(act);
        }
        // Lets the acts run before the scheduler is attached, so that the tests start from screens
        // already playing.
        run(200);
        data.backColor = QStringLiteral("#0000ff");
        scheduler->setScreens(&screens);
        scheduler->setData(&data, &host);
    }
    // The order matters. stop() comes first, while the screens it hands back still exist, and only
    // then are the pointers withdrawn. Each screen's pending messages run before its release, and
    // the engine shuts down last because the screens were initialised with it.
    ~ScoreScheduling() override
    {
        scheduler->stop();
        scheduler->setScreens(nullptr);
        scheduler->setData(nullptr, nullptr);
        for (DisplayDevice* screen : screens) {
            screen->clear();
            engine.runPending();
            screen->release();
        }
        engine.shutdown();
    }
    void run(int ms)
    {
        // Advancing by single milliseconds lets the engine work at each moment of the span rather
        // than once at its end.
        for (int i = 0; i < ms; ++i)
            engine.advance(1);
    }
    // The result follows the order in which the screens were made. acts keeps its length when a
    // test removes a screen from the list, so index 2 still means the third one.
    std::vector<bool> paused() const
    {
        std::vector<bool> result;
        for (Act* act : acts)
            result.push_back(act->isPaused());
        return result;
    }
    QRgb shown(int screen) { return sinks[size_t(screen)]->pixel(5, 5); }

    TestRoot root;
    ManualClock clock;
    MessageEngine engine;
    std::vector<std::unique_ptr<RecordingSink>> sinks;
    QList<DisplayDevice*> screens;
    std::vector<Act*> acts;
    ScoreBoardData data;
    ScoreBoardTestHost host;
    ControlScheduling* scheduler = ControlScheduling::instance();
};

TEST_F(ScoreScheduling, TheScreenNumberChoosesTheScreensAndTheNextRefreshTakesThemAll)
{
    struct Case {
        int screenNumber;
        std::vector<bool> given;
    };
    // With the ids 1, 2 and 2, number 0 takes all three screens, number 2 takes only the first
    // match, and number 5 takes none.
    const Case cases[] = {{0, {true, true, true}}, {2, {false, true, false}}, {5, {false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenNumber);
        data.screenNumber = c.screenNumber;
        scheduler->playAll(&data);
        EXPECT_EQ(paused(), c.given);
        // The refresh ignores the number: even after 5, where nothing had been taken, all three
        // acts end up paused. The stop below resumes them, so the next case starts from playing
        // screens.
        scheduler->refresh();
        EXPECT_EQ(paused(), std::vector<bool>({true, true, true}));
        scheduler->stop();
        EXPECT_EQ(paused(), std::vector<bool>({false, false, false}));
    }
}

// A screen that leaves the program gets its own acts back and is forgotten: when
// the same object is listed again, as a new screen made at a freed address would
// be, the board's stop leaves it alone.
TEST_F(ScoreScheduling, AScreenThatLeavesIsGivenBackAndForgotten)
{
    data.screenNumber = 0;
    scheduler->playAll(&data);
    EXPECT_EQ(paused(), std::vector<bool>({true, true, true}));
    DisplayDevice* leaving = screens.takeLast();
    scheduler->forgetScreen(leaving);
    // The leaving screen's act resumes at once, while the other two stay with the board.
    EXPECT_EQ(paused(), std::vector<bool>({true, true, false}));

    // Pausing by hand serves as a marker. If the scheduler still knew this screen, stop() would
    // resume the act and the last value below would be false.
    leaving->pause();
    screens.append(leaving);
    scheduler->stop();
    EXPECT_EQ(paused(), std::vector<bool>({false, false, true}));
}

TEST_F(ScoreScheduling, PlayingWithoutScreensMakesNothing)
{
    // The list is empty rather than null: there are simply no screens to make a view for.
    QList<DisplayDevice*> none;
    scheduler->setScreens(&none);
    scheduler->playAll(&data);
    EXPECT_EQ(scheduler->currentView(), nullptr);
}

TEST_F(ScoreScheduling, AScreenGivenTheBoardBeforePlayKeepsItsLastFrameUntilTheContentShows)
{
    data.screenNumber = 1;
    // Called without playAll(), this still makes a view and takes the screen, but puts nothing new
    // on it until showContent().
    scheduler->changeScreen();
    ASSERT_NE(scheduler->currentView(), nullptr);
    EXPECT_EQ(paused(), std::vector<bool>({true, false, false}));
    // The colour stays green either way, so only a growing frame count can show that the screen
    // has not stalled.
    const int frames = sinks[0]->frames();
    run(200);
    EXPECT_GT(sinks[0]->frames(), frames) << "the screen goes on presenting";
    EXPECT_EQ(shown(0), kGreen);

    scheduler->showContent();
    run(100);
    EXPECT_EQ(shown(0), kBoardBlue);
    EXPECT_EQ(shown(1), kGreen);
    // Waiting first keeps the check for the file from running ahead of its writing.
    scheduler->currentView()->waitForPicture();
    EXPECT_TRUE(QFile::exists(SportScoreView::pictureFilePath()));

    data.screenNumber = 2;
    scheduler->changeScreen();
    // Red separates new frames from old ones: if the first screen still followed the board, it
    // would no longer be blue.
    data.backColor = QStringLiteral("#ff0000");
    scheduler->currentView()->refresh();
    run(100);
    EXPECT_EQ(shown(0), kBoardBlue) << "the first screen stays frozen on the board";
    EXPECT_EQ(paused(), std::vector<bool>({true, true, false}));
    EXPECT_FALSE(QFile::exists(SportScoreView::pictureFilePath()));
}

TEST_F(ScoreScheduling, StopGivesEveryScreenItsActsBack)
{
    data.screenNumber = 0;
    scheduler->playAll(&data);
    scheduler->showContent();
    run(100);
    EXPECT_EQ(shown(2), kBoardBlue);

    scheduler->stop();
    EXPECT_EQ(scheduler->currentView(), nullptr);
    // The screens need time to present their own acts again before their pixels can be compared.
    run(200);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(shown(i), kGreen);
    EXPECT_EQ(paused(), std::vector<bool>({false, false, false}));
    EXPECT_FALSE(QFile::exists(SportScoreView::pictureFilePath()));
}

// Stop takes the board and its clock away; Play makes a new board whose clock
// counts from the start again.
TEST_F(ScoreScheduling, AfterStopAndPlayTheGameClockStartsAgain)
{
    struct Case {
        bool countDown;
        QStringList afterPlay;
    };
    // Five steps reach 00:00:05 counting up, or 00:10:00 less five seconds, 00:09:55, counting
    // down. After stop and play the first two steps must start over, not go on with 00:00:06 or
    // 00:09:54.
    for (const Case& c : {Case{false, {"00:00:01", "00:00:02"}}, Case{true, {"00:09:59", "00:09:58"}}}) {
        SCOPED_TRACE(c.countDown);
        data.countDown = c.countDown;
        data.totalTime = QStringLiteral("00:10:00");
        // Both cases share data, so the clock is set back here from where the first case left it.
        data.clockTime = QStringLiteral("00:00:00");
        data.showTime = true;
        scheduler->playAll(&data);
        scheduler->showContent();
        // Each step moves the clock by one second without any engine time passing.
        for (int i = 0; i < 5; ++i)
            scheduler->currentView()->stepTiming();
        EXPECT_EQ(data.clockTime, c.countDown ? QStringLiteral("00:09:55") : QStringLiteral("00:00:05"));

        scheduler->stop();
        scheduler->playAll(&data);
        scheduler->showContent();
        QStringList shown;
        for (int i = 0; i < 2; ++i) {
            scheduler->currentView()->stepTiming();
            shown << data.clockTime;
        }
        EXPECT_EQ(shown, c.afterPlay);
        scheduler->stop();
    }
}

TEST_F(ScoreScheduling, StopAndClosingTheDialogHandTheScreensBack)
{
    dialogs::RecordingDialogs dialogs;
    DlgScoreManager dialog(host, dialogs);
    // Both ways of ending must have the same result. Closing comes second, so the Stop button is
    // tried on a dialog that stays open.
    for (bool byClosing : {false, true}) {
        SCOPED_TRACE(byClosing);
        dialog.show();
        dialog.findChild<QPushButton*>("btnPlayAll")->click();
        run(100);
        EXPECT_EQ(paused(), std::vector<bool>({true, true, true}));
        // The dialog plays its own record, so the fixture's blue must not appear.
        EXPECT_EQ(shown(0), 0x000000u) << "the dialog's black board";
        if (byClosing)
            dialog.close();
        else
            dialog.findChild<QPushButton*>("btnStop")->click();
        run(200);
        EXPECT_EQ(paused(), std::vector<bool>({false, false, false}));
        EXPECT_EQ(shown(1), kGreen);
    }
}

} // namespace
