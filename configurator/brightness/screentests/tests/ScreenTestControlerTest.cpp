/*
 * Checks how the shared controller starts, replaces and ends the screen tests of kinds 0 to 5, and
 * what the player hears of it. Each test calls startTest, reaches the resulting panel or dialog
 * through the controller and the pattern through openTestWindow, then closes something and counts
 * bytes on the player's socket. The rule behind most cases is that a test ended by the operator
 * sends one finish notice, while a panel replaced by a restart or removed with the controller
 * sends none. Deferred deletions are flushed by hand where an object's end matters.
 */
#include "DalmTestDlg.h"
#include "DisplayTesting.h"
#include "GraylevelTestPanel.h"
#include "GridTestSettingPanel.h"
#include "ScreenTestQueryDlg.h"
#include "ScreenTestSupport.h"

#include "ModalAnswer.h"
#include "WaitUntil.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <utility>

namespace {

// Placed away from the monitor's corner, so a window still standing here can be told from one
// moved to a monitor's top left.
const QRect kFirstArea(100, 50, 320, 160);

void pressKey(QWidget* widget, int key)
{
    // The cast picks the Qt::Key overload; a plain int would convert to char and type a character
    // instead.
    QTest::keyClick(widget, static_cast<Qt::Key>(key));
}

QPushButton* buttonWithText(QWidget* window, const QString& text)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    // Callers click the result directly, so the text they pass must match the button's text
    // exactly.
    return nullptr;
}

} // namespace

using ScreenTestControlerTest = ScreenTestFixture;

TEST_F(ScreenTestControlerTest, TheGreyLevelTestOpensOverTheFirstRectangleAndEndsOnceHoweverThePanelIsHidden)
{
    // Three routes that all end in the panel being hidden; the controller has to react to that,
    // not to one particular button.
    const std::pair<const char*, std::function<void(GraylevelTestPanel*)>> ways[] = {
        {"Ok", [](GraylevelTestPanel* panel) { buttonWithText(panel, "Ok")->click(); }},
        {"close button", [](GraylevelTestPanel* panel) { panel->close(); }},
        {"hide()", [](GraylevelTestPanel* panel) { panel->hide(); }},
    };
    ScreenTestControler* tests = ScreenTestControler::instance();
    for (const auto& [way, hidePanel] : ways) {
        SCOPED_TRACE(way);
        // Only the first rectangle places the window; the other two are there to show that they
        // are ignored. The areas are set before startTest, which opens the window.
        tests->setTestRects({kFirstArea, QRect(0, 0, 64, 32), QRect(500, 500, 10, 10)});
        tests->startTest(1);
        GraylevelTestPanel* panel = tests->grayLevelPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->windowTitle(), "Gray Level Test");
        EXPECT_EQ(panel->windowModality(), Qt::ApplicationModal);
        TestWidget* window = openTestWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->geometry(), kFirstArea);
        EXPECT_EQ(window->caption(), "R[255]");
        EXPECT_EQ(window->grab().toImage().pixelColor(5, 5), QColor(255, 0, 0));
        EXPECT_EQ(receivedBytes(), 0);

        hidePanel(panel);
        EXPECT_EQ(openTestWindow(), nullptr);
        // This also reads the frame off the socket, so the next round starts again from zero
        // received bytes.
        EXPECT_TRUE(playerGotOneFinishNotice());
    }
}

TEST_F(ScreenTestControlerTest, KindsOutsideZeroToFiveDoNothing)
{
    ScreenTestControler* tests = ScreenTestControler::instance();
    // One value just above the range, one just below and one far outside.
    for (int kind : {6, -1, 2047}) {
        tests->startTest(kind);
        EXPECT_EQ(openTestWindow(), nullptr) << kind;
    }
    EXPECT_EQ(tests->grayLevelPanel(), nullptr);
    EXPECT_EQ(tests->gridPanel(), nullptr);
    EXPECT_EQ(tests->dalmDialog(), nullptr);
    EXPECT_EQ(tests->displayTest(), nullptr);
    EXPECT_EQ(receivedBytes(), 0);
}

TEST_F(ScreenTestControlerTest, ARestartedGreyLevelTestReplacesThePanelWithoutANotice)
{
    ScreenTestControler* tests = ScreenTestControler::instance();
    tests->startTest(1);
    const QPointer<GraylevelTestPanel> first = tests->grayLevelPanel();
    tests->startTest(1);
    // The old panel is gone as soon as startTest returns, with no event loop run in between. The
    // finish notice checked at the end is therefore the new panel's alone.
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(receivedBytes(), 0);
    ASSERT_NE(openTestWindow(), nullptr);
    tests->grayLevelPanel()->close();
    EXPECT_TRUE(playerGotOneFinishNotice());
}

TEST_F(ScreenTestControlerTest, ReplacedPanelsAndTheControllersOwnEndSendNoNotice)
{
    ScreenTestControler* tests = ScreenTestControler::instance();
    // The second 3 and the second 4 each replace a panel of their own kind. The other kinds'
    // panels stay open, so both the dialog and the grid panel are visible afterwards.
    for (int kind : {1, 3, 4, 3, 4})
        tests->startTest(kind);
    const QPointer<DalmTestDlg> dalm = tests->dalmDialog();
    const QPointer<GridTestSettingPanel> grid = tests->gridPanel();
    EXPECT_TRUE(dalm->isVisible());
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(receivedBytes(), 0);

    // Destroying the controller deletes its open panels, which hides them too, yet this must not
    // count as the operator ending a test.
    ScreenTestControler::destroyInstance();
    EXPECT_TRUE(dalm.isNull());
    EXPECT_TRUE(grid.isNull());
    EXPECT_EQ(receivedBytes(), 0);
}

TEST_F(ScreenTestControlerTest, TheGreyLevelPanelSteersTheTestWindow)
{
    ScreenTestControler* tests = ScreenTestControler::instance();
    tests->startTest(1);
    GraylevelTestPanel* panel = tests->grayLevelPanel();
    // The third radio button selects blue, which the caption then names at full level.
    panel->findChildren<QRadioButton*>().at(2)->click();
    EXPECT_EQ(openTestWindow()->caption(), "B[255]");
    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_TRUE(panel->isVisible()) << "Escape leaves the panel open";
    EXPECT_EQ(receivedBytes(), 0);
}

TEST_F(ScreenTestControlerTest, NoticeTestsRunUntilTheNoticeIsClosed)
{
    for (int kind : {2, 5}) {
        SCOPED_TRACE(kind);
        // Set inside the callback, so a notice that never appears fails the test instead of
        // skipping its checks.
        bool checked = false;
        // Has to be arranged before startTest, which does not return until the notice is closed.
        // The checks inside therefore run in the middle of the test, with the pattern open and
        // nothing sent yet.
        answerNextModal<ScreenTestQueryDlg>([&](ScreenTestQueryDlg* notice) {
            EXPECT_EQ(notice->windowTitle(), "Zerur");
            EXPECT_EQ(notice->findChild<QLabel*>("label_text")->text(), "Test is started!");
            EXPECT_NE(openTestWindow(), nullptr);
            pressKey(notice, Qt::Key_Escape);
            EXPECT_TRUE(notice->isVisible()) << "Escape leaves the notice open";
            EXPECT_EQ(receivedBytes(), 0);
            checked = true;
            buttonWithText(notice, "Close")->click();
        });
        ScreenTestControler::instance()->startTest(kind);
        EXPECT_TRUE(checked);
        EXPECT_EQ(openTestWindow(), nullptr);
        EXPECT_TRUE(playerGotOneFinishNotice());
    }
}

TEST_F(ScreenTestControlerTest, FunctionKeysMoveTheTestWindowOnlyToAMonitorThereIs)
{
    // F2 asks for the second monitor. With one monitor the window stays at (100, 50); with two it
    // goes to the second one's corner, (1920, 0).
    const struct {
        QList<QRect> monitors;
        QPoint expected;
    } cases[] = {{{QRect(0, 0, 1920, 1080)}, kFirstArea.topLeft()},
                 {{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)}, QPoint(1920, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monitors.size());
        // This destroys the controller and the hub, so the controller is fetched again afterwards
        // and the rectangles are set anew in each round.
        useMonitors(c.monitors);
        ScreenTestControler* tests = ScreenTestControler::instance();
        tests->setTestRects({kFirstArea});
        tests->startTest(4);
        pressKey(tests->gridPanel(), Qt::Key_F2);
        ASSERT_NE(openTestWindow(), nullptr);
        EXPECT_EQ(openTestWindow()->pos(), c.expected);
        pressKey(tests->gridPanel(), Qt::Key_Escape);
        EXPECT_TRUE(tests->gridPanel()->isVisible()) << "Escape leaves the panel open";
    }
}

TEST_F(ScreenTestControlerTest, TheDalmDialogChoosesTheRampsColourAndOnlyRedGreenAndBlueCount)
{
    ScreenTestControler* tests = ScreenTestControler::instance();
    tests->startTest(3);
    DalmTestDlg* dalm = tests->dalmDialog();
    ASSERT_NE(dalm, nullptr);
    EXPECT_EQ(dalm->windowTitle(), "Dalm Test");
    TestWidget* window = openTestWindow();
    ASSERT_NE(window, nullptr);
    dalm->findChild<QRadioButton*>("radioButton_green")->click();
    EXPECT_EQ(window->currentColour(), QColor(0, 255, 0));
    // The value 10 is none of the three accepted colours, so the green chosen above must stay;
    // Qt::blue then shows that the same call does work.
    tests->changeColor(10);
    EXPECT_EQ(window->currentColour(), QColor(0, 255, 0));
    tests->changeColor(Qt::blue);
    EXPECT_EQ(window->currentColour(), QColor(0, 0, 255));
    pressKey(dalm, Qt::Key_Escape);
    EXPECT_TRUE(dalm->isVisible()) << "Escape leaves the dialog open";
    EXPECT_EQ(receivedBytes(), 0);
    buttonWithText(dalm, "Close")->click();
    EXPECT_EQ(openTestWindow(), nullptr);
    EXPECT_TRUE(playerGotOneFinishNotice());
}

TEST_F(ScreenTestControlerTest, AnEarlierPanelLeftOpenEndsWhateverTestRunsWhenHidden)
{
    ScreenTestControler* tests = ScreenTestControler::instance();
    tests->startTest(1);
    tests->startTest(4);
    // Starting the grid test left the grey-level panel open. Hiding that older panel still ends
    // the test now running, with a single notice.
    EXPECT_TRUE(tests->grayLevelPanel()->isVisible());
    tests->grayLevelPanel()->hide();
    EXPECT_EQ(openTestWindow(), nullptr) << "the grid test's window goes";
    EXPECT_TRUE(playerGotOneFinishNotice());
}

TEST_F(ScreenTestControlerTest, TheDisplayTestIsShownAgainUntilItClosesItselfThenMadeAfresh)
{
    ScreenTestControler* tests = ScreenTestControler::instance();
    tests->startTest(0);
    const QPointer<DisplayTesting> first = tests->displayTest();
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->displayMode(), DisplayTesting::KeyGray);

    // A state saved meanwhile is not loaded by the window that exists.
    QFile state(DisplayTesting::statePath());
    // Mode 16 differs from the KeyGray shown now, so a window that reloaded the file would give
    // itself away. The same file later tells a new window from the old one.
    ASSERT_TRUE(state.open(QIODevice::WriteOnly));
    state.write("<?xml version=\"1.0\"?><!DOCTYPE led><ledDisplayTest version=\"1.0\"><DisplayProperty>"
                "<displayMode>16</displayMode></DisplayProperty></ledDisplayTest>");
    state.close();
    first->hide();
    tests->startTest(0);
    // Hiding the window neither ended the test nor sent a notice, so a restart only brings the
    // same object back.
    EXPECT_EQ(tests->displayTest(), first.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->displayMode(), DisplayTesting::KeyGray);
    EXPECT_EQ(receivedBytes(), 0);

    dialogs.choiceAnswers.enqueue(1); // "No": leave without saving
    first->doAction(DisplayTesting::KeyExit);
    EXPECT_TRUE(playerGotOneFinishNotice());
    // The controller forgets the window at once, but the object itself lives until its deferred
    // deletion is delivered.
    EXPECT_EQ(tests->displayTest(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    tests->startTest(0);
    ASSERT_NE(tests->displayTest(), nullptr);
    // A new window reads the saved state, where mode 16 means KeyRed. Leaving with "No" matters
    // here: saving would have overwritten the file with the old window's mode.
    EXPECT_EQ(tests->displayTest()->displayMode(), DisplayTesting::KeyRed);
}

namespace {

// Colour choosers that run a hook while the first one is up, as a real chooser
// runs a nested event loop in which the player's next command can arrive.
class HookedColourDialogs : public dialogs::RecordingDialogs {
public:
    QColor color(QWidget* parent, const QString& title, const QColor& initial) override
    {
        const QColor chosen = RecordingDialogs::color(parent, title, initial);
        // The hook is taken out before it runs, so a chooser opened from within it, or any later
        // one, does not run it again. The caller is still waiting for its colour at this point.
        if (std::function<void()> hook = std::exchange(whileFirstIsUp, nullptr))
            hook();
        return chosen;
    }
    std::function<void()> whileFirstIsUp;
};

} // namespace

// The player starts the next grid test while the operator picks a colour on the
// panel: the replaced panel outlives its chooser, changes nothing, then goes.
TEST_F(ScreenTestControlerTest, AGridPanelReplacedWhileItsColourChooserRunsOutlivesTheChooser)
{
    // The queued red makes the chooser return a real choice, so the replaced panel has something
    // to act on when it resumes.
    HookedColourDialogs colours;
    colours.colorAnswers.enqueue(Qt::red);
    CentralHub::instance()->setDialogs(&colours);
    ScreenTestControler* tests = ScreenTestControler::instance();
    tests->startTest(4);
    const QPointer<GridTestSettingPanel> first = tests->gridPanel();
    bool aliveAfterNestedLoop = false;
    colours.whileFirstIsUp = [&] {
        tests->startTest(4);
        // Gives a deletion already posted for the old panel the chance to happen while its own
        // method is still on the stack. The flag records whether it survived.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveAfterNestedLoop = !first.isNull();
    };
    first->slotShowColorSettingPanel1();

    EXPECT_TRUE(aliveAfterNestedLoop);
    ASSERT_FALSE(first.isNull());
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(tests->gridPanel()->isVisible());
    EXPECT_NE(tests->gridPanel(), first.data());
    // The old panel goes only once control is back in the event loop, hence a wait rather than an
    // immediate check.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, hangDeadlineMs()));
    EXPECT_EQ(receivedBytes(), 0) << "the replaced run ends without a notice";
    // Puts the fixture's dialogs back before the local object goes out of scope, as the hub holds
    // only its address.
    CentralHub::instance()->setDialogs(&dialogs);
}

// The grid, grey-level and display tests opened one after another and their
// windows closed in the order they show, each panel taking its pattern along:
// every test ends, and no window is touched after it went.
TEST_F(ScreenTestControlerTest, TestsOpenedOneAfterAnotherCloseWindowByWindow)
{
    ScreenTestControler* tests = ScreenTestControler::instance();
    for (const int kind : {4, 1, 0})
        tests->startTest(kind);
    // Guarded pointers, because closing one window can delete or hide others further down the
    // list.
    QList<QPointer<QWidget>> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            shown.append(window);
    }
    EXPECT_GE(shown.size(), 4) << "three windows and the pattern";
    dialogs.choiceAnswers.enqueue(1); // the display test leaves without saving
    for (const QPointer<QWidget>& window : shown) {
        if (!window || !window->isVisible())
            continue;
        // The display test leaves by its Exit key; closing only hides it.
        if (auto* display = qobject_cast<DisplayTesting*>(window.data()))
            display->doAction(DisplayTesting::KeyExit);
        else
            window->close();
        // Carries out posted deletions now, so a window that went with this one reads as null in
        // the next round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(openTestWindow(), nullptr);
    EXPECT_EQ(tests->displayTest(), nullptr);
    // A second run of the same three kinds shows that the controller kept no stale pointer;
    // processEvents lets events left over from the closed windows surface here.
    for (const int kind : {4, 1, 0}) {
        tests->startTest(kind);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(tests->gridPanel()->isVisible());
    EXPECT_TRUE(tests->grayLevelPanel()->isVisible());
    EXPECT_TRUE(tests->displayTest()->isVisible());
}
