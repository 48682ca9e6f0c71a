/*
 * Presses the main window's hot keys through a fake backend and checks what the screens, the
 * editor, the music, the output window and the pop-up do in answer. SetUp registers the keys and
 * marks the system as started; playActs builds a screen with numbered acts and plays it; press
 * hands a key to the backend and runs the engine's waiting messages. Results are read from the hub
 * and from parts, whose calls list is emptied before a step so that it shows what that step did.
 * The last test works the play bars instead of the keys.
 */
#include "DlgHotkeysAwoke.h"
#include "FakeHotkeyBackend.h"
#include "HubPlayFixture.h"
#include "P7ControlPlayWidget.h"
#include "controlPlayWidget.h"
#include "runtime/ElementWalk.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

namespace {

// The order counts: the first test compares this list with the backend's grabbed list element by
// element, so a new hot key must be entered here at its place in the registration.
const QStringList kAllKeys = {
    "Ctrl+F12", "Ctrl+Up", "Ctrl+Down", "Ctrl+PgUp", "Ctrl+PgDown", "Pause", "Ctrl+1", "Ctrl+2",
    "Ctrl+3",   "Ctrl+4",  "Ctrl+5",    "Ctrl+6",    "Ctrl+7",      "Ctrl+8", "Ctrl+9", "Ctrl+F1",
    "Ctrl+F2",  "Ctrl+F3", "Ctrl+F4",   "Ctrl+F5",   "Ctrl+F6",     "Ctrl+F7", "Ctrl+F8",
};

// The main window's hot keys through a backend the test presses.
class HubHotkeysTest : public HubPlayTest {
protected:
    void SetUp() override
    {
        HubPlayTest::SetUp();
        // A failed ASSERT in the base SetUp ends just that function, so without this check the
        // lines below would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        hub->registerGlobalHotkeys(keys);
        // Past the start-up play, which shows the pop-up by itself.
        hub->setSystemStarted(true);
    }

    void press(const QString& key)
    {
        // The ASSERT leaves press, not the calling test, which goes on to its own checks after a
        // refused key.
        ASSERT_TRUE(keys.press(key)) << key.toStdString();
        // Work the key left queued in the engine has to run before the test looks at the acts.
        engine.runPending();
    }

    // A screen playing its acts; the top act, when asked for, comes first.
    std::vector<Act*> playActs(int count, bool topAct, int emptyPosition = -1)
    {
        addScreens(1);
        std::vector<Act*> acts;
        if (topAct) {
            Act* top = screens[0]->createAct(true);
            top->createActContent()->addMaterial(new SolidMaterial(kRed, 100000));
            acts.push_back(top);
        }
        // Each music file is named after the act's place in the whole list, top act included, so
        // parts.musicList tells which act plays. With a top act the first ordinary act gets
        // music1.mp3, without one music0.mp3. emptyPosition counts the same way, and its default
        // of -1 matches no act.
        for (int n = 0; n < count; ++n) {
            const bool content = static_cast<int>(acts.size()) != emptyPosition;
            acts.push_back(addAct(screens[0], content, {QStringLiteral("music%1.mp3").arg(acts.size())}));
        }
        hub->allScreenPlay();
        engine.runPending();
        return acts;
    }

    // A member rather than a local of a test, because the main window's shortcuts still refer to
    // the backend after the test body has ended.
    FakeHotkeyBackend keys;
    // Shortcuts give their keys back as the main window goes.
    FakeHotkeyBackend busy;
};

TEST_F(HubHotkeysTest, TheTwentyThreeKeysAreGrabbedInOrderAndAHeldKeyIsLeftOut)
{
    EXPECT_EQ(keys.grabbed, kAllKeys);

    // Another program holds two of the keys.
    busy.heldByOthers = {QStringLiteral("Pause"), QStringLiteral("Ctrl+F3")};
    // This registration goes to a backend of its own, so busy.grabbed starts empty and shows just
    // what was obtained beside the two held keys.
    hub->registerGlobalHotkeys(busy);
    QStringList expected = kAllKeys;
    expected.removeAll(QStringLiteral("Pause"));
    expected.removeAll(QStringLiteral("Ctrl+F3"));
    EXPECT_EQ(busy.grabbed, expected);
    EXPECT_FALSE(busy.press(QStringLiteral("Pause")));
}

TEST_F(HubHotkeysTest, CtrlNumberCountsOrdinaryActsOnly)
{
    struct Case {
        bool topAct;
        QString key;
        int position; // in the screen's list
    };
    // position is an index into the list playActs returns. With a top act at index 0 the ordinary
    // acts sit at 1 to 9, so Ctrl+2 starts index 2; without one they begin at 0 and the same key
    // starts index 1.
    const Case cases[] = {
        {true, "Ctrl+9", 9},
        {true, "Ctrl+2", 2},
        {false, "Ctrl+2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString() + (c.topAct ? " with a top act" : " without a top act"));
        const std::vector<Act*> acts = playActs(9, c.topAct);
        press(c.key);
        EXPECT_EQ(screens[0]->currentAct(), acts[c.position]);
        EXPECT_EQ(hub->editWidget()->currentAct(), acts[c.position]);
        EXPECT_EQ(parts.musicList, QStringList{QStringLiteral("music%1.mp3").arg(c.position)});
        // The next round's playActs builds a new screen and reads it as screens[0], so the removed
        // screen's pointer must leave the test's list too.
        hub->slotRemoveAll();
        screens.clear();
    }

    // Ctrl+1 without a top act: the list's first act, once it has stopped.
    const std::vector<Act*> acts = playActs(3, false);
    // The first act is already running after playActs, and a running act ignores its key. Ctrl+3
    // moves the screen on first, so that Ctrl+1 has a stopped act to start.
    press(QStringLiteral("Ctrl+3"));
    ASSERT_EQ(screens[0]->currentAct(), acts[2]);
    press(QStringLiteral("Ctrl+1"));
    EXPECT_EQ(screens[0]->currentAct(), acts[0]);
}

TEST_F(HubHotkeysTest, CtrlNumberLeavesRunningPausedEmptyAndMissingActsAlone)
{
    // The last argument leaves the act at index 1 without content, which makes it the target of
    // Ctrl+2 below.
    const std::vector<Act*> acts = playActs(3, false, 1);
    ASSERT_EQ(screens[0]->currentAct(), acts[0]);
    parts.calls.clear();

    press(QStringLiteral("Ctrl+1")); // running
    press(QStringLiteral("Ctrl+2")); // no content
    press(QStringLiteral("Ctrl+9")); // no ninth act
    hub->pauseAllActs();
    // Emptied again after the pause, so that the check at the end speaks for Ctrl+1 on a paused
    // act and not for the pausing itself.
    parts.calls.clear();
    press(QStringLiteral("Ctrl+1")); // paused
    EXPECT_EQ(screens[0]->currentAct(), acts[0]);
    EXPECT_TRUE(acts[0]->isPaused());
    EXPECT_TRUE(acts[1]->isStopped() && acts[2]->isStopped());
    EXPECT_TRUE(parts.calls.isEmpty()) << parts.calls.join(QLatin1Char('|')).toStdString();
}

TEST_F(HubHotkeysTest, WhileStoppedOnlyCtrlF12Works)
{
    addScreens(1);
    const std::vector<Act*> acts = {addAct(screens[0], true), addAct(screens[0], true)};
    // Two monitors give Ctrl+F2 a real target, and 40, 30 differs from the desktop's corner where
    // Ctrl+F1 would go. An unmoved window therefore means the keys were ignored, not that they had
    // nowhere to go.
    hub->setOutputWindow(&output, {{0, true, 0, 0, 1920, 1080}, {1, false, 1920, 0, 1280, 1024}});
    output.move(40, 30);
    parts.calls.clear();

    for (const QString& key : kAllKeys) {
        // press asserts that the backend knows the key, so the loop also shows that the keys stay
        // grabbed while nothing plays.
        if (key != QLatin1String("Ctrl+F12"))
            press(key);
    }
    EXPECT_FALSE(hub->isPlaying());
    EXPECT_TRUE(acts[0]->isStopped() && acts[1]->isStopped());
    EXPECT_EQ(hub->steppedAct(), nullptr);
    EXPECT_EQ(output.pos(), QPoint(40, 30));
    EXPECT_TRUE(parts.calls.isEmpty()) << parts.calls.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(hub->hotkeyPopup(), nullptr);

    press(QStringLiteral("Ctrl+F12"));
    ASSERT_NE(hub->hotkeyPopup(), nullptr);
    EXPECT_TRUE(hub->hotkeyPopup()->isVisible());
}

TEST_F(HubHotkeysTest, PauseTwicePausesAndResumesTheScreenAndItsMusicTogether)
{
    const std::vector<Act*> acts = playActs(1, false);
    ASSERT_TRUE(parts.trackPlays);
    parts.calls.clear();

    // Both directions use the same togglePause call, so one extra or missing call would leave the
    // music running against the screen. The whole list is compared for that reason, not just its
    // last entry.
    press(QStringLiteral("Pause"));
    EXPECT_TRUE(acts[0]->isPaused());
    EXPECT_EQ(parts.calls, QStringList{QStringLiteral("togglePause")});
    press(QStringLiteral("Pause"));
    EXPECT_TRUE(acts[0]->isPlaying());
    EXPECT_EQ(parts.calls, (QStringList{QStringLiteral("togglePause"), QStringLiteral("togglePause")}));

    // Without music only the screen pauses.
    parts.trackPlays = false;
    parts.calls.clear();
    press(QStringLiteral("Pause"));
    EXPECT_TRUE(acts[0]->isPaused());
    EXPECT_TRUE(parts.calls.isEmpty());
}

TEST_F(HubHotkeysTest, CtrlFunctionKeysMoveTheOutputBetweenMonitors)
{
    playActs(1, false);
    struct Case {
        const char* name;
        QList<MonitorInfo> monitors;
    };
    // In both cases Ctrl+F2 must do nothing: either there is no second monitor, or the second one
    // is the primary.
    const Case unmoved[] = {
        {"one monitor", {{0, true, 0, 0, 1920, 1080}}},
        {"the second is the primary", {{0, false, -1280, 0, 1280, 1024}, {1, true, 0, 0, 1920, 1080}}},
    };
    for (const Case& c : unmoved) {
        SCOPED_TRACE(c.name);
        hub->setOutputWindow(&output, c.monitors);
        output.move(40, 30);
        parts.calls.clear();
        press(QStringLiteral("Ctrl+F2"));
        EXPECT_EQ(output.pos(), QPoint(40, 30));
        EXPECT_TRUE(parts.calls.isEmpty());
    }

    // Before any move Ctrl+F1 goes to the desktop's corner and leaves the assistant screens.
    ASSERT_EQ(hub->homePos(), QPoint(0, 0));
    press(QStringLiteral("Ctrl+F1"));
    EXPECT_EQ(output.pos(), QPoint(0, 0));
    EXPECT_TRUE(parts.calls.isEmpty());

    hub->setOutputWindow(&output, {{0, true, 0, 0, 1920, 1080},
                                   {1, false, 1920, 0, 1280, 1024},
                                   {2, false, 3200, 0, 1280, 1024}});
    output.move(100, 50);
    parts.calls.clear();
    // A move stores where the window stood. Ctrl+F3 leaves 100, 50 for 3200, 0; Ctrl+F2 then
    // stores 3200, 0 and goes to 1920, 0. Ctrl+F1 thus returns to 3200, 0, not to 100, 50.
    press(QStringLiteral("Ctrl+F3"));
    EXPECT_EQ(output.pos(), QPoint(3200, 0));
    press(QStringLiteral("Ctrl+F2"));
    EXPECT_EQ(output.pos(), QPoint(1920, 0));
    EXPECT_EQ(parts.calls, (QStringList{"moveAssistants 3200 0", "moveAssistants 1920 0"}));
    press(QStringLiteral("Ctrl+F1"));
    EXPECT_EQ(output.pos(), QPoint(3200, 0)) << "back where the last move started";
    EXPECT_EQ(parts.calls.size(), 2) << "the assistant screens stay";
    press(QStringLiteral("Ctrl+F4"));
    EXPECT_EQ(output.pos(), QPoint(3200, 0)) << "no fourth monitor";
}

TEST_F(HubHotkeysTest, StepKeysMoveTheCurrentActsMaterialsAndTheScreensActs)
{
    const std::vector<Act*> acts = playActs(2, false);
    ActContent* window = childrenOf<ActContent>(*acts[0]).front();
    // A second material gives Ctrl+Down somewhere to go; with two in the window, Ctrl+Up must lead
    // back to the first.
    window->addMaterial(new SolidMaterial(kBlue, 100000));
    engine.runPending();
    Material* first = window->currentMaterial();

    press(QStringLiteral("Ctrl+Down"));
    EXPECT_EQ(hub->steppedAct(), acts[0]);
    EXPECT_NE(window->currentMaterial(), first);
    press(QStringLiteral("Ctrl+Up"));
    EXPECT_EQ(window->currentMaterial(), first);

    // Stepping between acts must take the editor and the music along: the act at index 1 brings
    // music1.mp3.
    press(QStringLiteral("Ctrl+PgDown"));
    EXPECT_EQ(screens[0]->currentAct(), acts[1]);
    EXPECT_EQ(hub->editWidget()->currentAct(), acts[1]);
    EXPECT_EQ(parts.musicList, QStringList{QStringLiteral("music1.mp3")});
    press(QStringLiteral("Ctrl+PgUp"));
    EXPECT_EQ(screens[0]->currentAct(), acts[0]);
    EXPECT_FALSE(hub->actMusicPending());
}

TEST_F(HubHotkeysTest, CtrlF12ShowsOnePopUpAtTheBottomRightWithTheActThenHidesIt)
{
    const std::vector<Act*> acts = playActs(1, false);
    acts[0]->data().name = "Evening";
    press(QStringLiteral("Ctrl+F12"));
    DlgHotkeysAwoke* popup = hub->hotkeyPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->form().curplayingFraglab_name->text(), QStringLiteral("Evening"));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The gaps are 20 pixels on the right and 50 at the bottom. On a 1920 by 1080 screen a pop-up
    // of 300 by 200 would stand at 1600, 830.
    EXPECT_EQ(popup->pos(), QPoint(screen.width() - popup->width() - 20, screen.height() - popup->height() - 50));

    press(QStringLiteral("Ctrl+F12"));
    EXPECT_FALSE(popup->isVisible());
    press(QStringLiteral("Ctrl+F12"));
    // Hiding keeps the dialog, so the third press must show the same object and not build another.
    EXPECT_EQ(hub->hotkeyPopup(), popup);
    EXPECT_TRUE(popup->isVisible());
}

// The bars themselves, as the main window wires them.
TEST_F(HubHotkeysTest, ThePlayBarsDriveTheMainWindowAndFollowIt)
{
    addScreens(1);
    addAct(screens[0], true);
    P7ControlPlayWidget* p7 = hub->p7PlayBar();
    controlPlayWidget* classic = hub->classicPlayBar();
    EXPECT_TRUE(classic->isHidden());
    EXPECT_FALSE(p7->isHidden());

    auto* play = p7->findChild<QToolButton*>(QStringLiteral("pBtn_play"));
    play->click();
    EXPECT_TRUE(hub->isPlaying());
    // The main window runs in Chinese.
    EXPECT_EQ(play->toolTip(), QCoreApplication::translate("P7ControlPlayWidget", "Pause"));
    // Differing from the English word shows that a translation was found; the comparison above
    // would also pass if translate just returned its source text.
    EXPECT_NE(play->toolTip(), QStringLiteral("Pause"));
    EXPECT_EQ(classic->playStatus(), StatusPlaying);
    // The same button pauses on its second click, and the hidden classic bar has to follow, since
    // its status is read elsewhere in this test as the state of play.
    play->click();
    EXPECT_EQ(classic->playStatus(), StatusPaused);

    // Closing the recording window stops the screens through the hidden bar and zeroes the play time.
    emit hub->recordMediaWidget()->signalRecordWidgetClose();
    // The signal is emitted by hand, so no recording has to run for the stop to be seen.
    EXPECT_FALSE(hub->isPlaying());
    EXPECT_EQ(classic->timeText(), QStringLiteral("00:00:00"));
    EXPECT_EQ(classic->playStatus(), StatusStopped);

    // The editor's insertion during a recording starts the hidden bar's blink.
    emit hub->editWidget()->changeRecordTwinkle(true);
    EXPECT_TRUE(classic->blinking());

    p7->findChild<QToolButton*>(QStringLiteral("pBtn_exportRecord"))->click();
    EXPECT_TRUE(hub->recordMediaWidget()->isVisible());
}

} // namespace
