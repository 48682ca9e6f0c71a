/*
 * Runs the main window's insert features, namely inserted files, the sport score board, the
 * notice, background pictures, tool windows, drops and the screen test, against a real program
 * model with recorded output. The fixture gives the hub a RecordingSpots and a RecordingNotice and
 * drives the model with a manual clock, so time passes when a test advances it. addScreens builds
 * each view together with its device and attaches them to the hub; modal dialogs are worked by a
 * script set up before they open. Two tests need no fixture: one for pop-up placement and one for
 * the inserted file list under two threads.
 */
#include "BgPixSettingPanel.h"
#include "ControlScheduling.h"
#include "CoverFlow.h"
#include "DlgScoreManager.h"
#include "DisplayRefreshSetting.h"
#include "PlayLogWidget.h"
#include "TimingCommandWidget.h"
#include "DisplayScreenWidget.h"
#include "FixedDisplayList.h"
#include "GlobalPlayerWidget.h"
#include "HubFixture.h"
#include "InsertFileDialog.h"
#include "LinkRecords.h"
#include "ModalAnswer.h"
#include "NoticeSettingWidget.h"
#include "RecordingHost.h"
#include "SportScoreView.h"
#include "WaitUntil.h"
#include "overlay/MaterialSpots.h"
#include "overlay/Notice.h"
#include "playback/tests/PlaybackFixture.h"
#include "surface/IFrameSink.h"
#include "system/DisplayDeviceManager.h"
#include "topMainWidget.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLocalSocket>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>

#include <atomic>
#include <thread>

namespace {

// The inserted content as the hub drives it: every call noted, the screens taken
// over and given back, no file shown.
class RecordingSpots : public MaterialSpots {
public:
    // Attaching and detaching are noted and then passed to the base class, so isAttached and
    // firstAttached give real answers. showFile stops at the note, which lets the tests use paths
    // that do not exist.
    explicit RecordingSpots(IMessageEngine& engine) : MaterialSpots(engine) {}
    void attachDevice(DisplayDevice* screen) override
    {
        calls << QStringLiteral("attach %1").arg(number(screen));
        MaterialSpots::attachDevice(screen);
    }
    void detachDevice(DisplayDevice* screen = nullptr) override
    {
        // A null screen means all that are attached and is written as -1, so "detach -1" in the
        // tests is the call that gives everything back.
        calls << QStringLiteral("detach %1").arg(screen ? number(screen) : -1);
        MaterialSpots::detachDevice(screen);
    }
    void showFile(const QString& path, int type) override { calls << QStringLiteral("show %1 %2").arg(path).arg(type); }
    void setFileSource(ISpotsManager* given) override
    {
        // Kept so that a test can see the hub take its file list back: the pointer must be null
        // once the hub is gone.
        source = given;
        MaterialSpots::setFileSource(given);
    }

    QStringList calls;
    ISpotsManager* source = nullptr;

private:
    static int number(DisplayDevice* screen) { return screen->data().screenId; }
};

// Replaces the calls that would put the notice on the screens, while the text and window records
// stay those of the base class. Tests can thus check both the order of the calls and the data the
// hub wrote.
class RecordingNotice : public Notice {
public:
    using Notice::Notice;
    int show(int index, int value) override
    {
        calls << QStringLiteral("show %1 %2").arg(index).arg(value);
        return 0;
    }
    void hide(int index) override { calls << QStringLiteral("hide %1").arg(index); }
    void moveShown() override { calls << QStringLiteral("move"); }

    QStringList calls;
};

// A main window with screens of the program model on a manual engine, each with
// its view in a global output window, and the inserted content recorded.
class HubInsertsTest : public HubFixture {
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The engine is started before the manager is tied to it, and the recorders are handed to
        // the hub before any screen is added, so no insert or notice call escapes them.
        engine.init(0);
        manager.init(hub, &engine);
        hub->setInsertSpots(&spots);
        hub->setNotice(&notice);
        hub->setOutputWindow(&output, {{0, true, 0, 0, 1920, 1080}});
        // The output window gets the hub's own list, still empty here; addScreens later appends
        // its views to that same list.
        output.setScreenWidgetList(hub->screenWidgetList());
    }

    void TearDown() override
    {
        // The answers to the modal dialogs leave their timers to the event loop, which runs no more.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The hub goes first, while the recorders, the manager and the engine it was given still
        // exist.
        HubFixture::TearDown();
        // Content left playing gives its screens back before they go, as the hub's own does.
        spots.detachDevice(nullptr);
        manager.clear();
        // Work still queued after the screens were cleared runs now, before the engine and the
        // sink are destroyed with the fixture.
        engine.runPending();
    }

    // View and device of a screen share one place in their lists, counted from 0, while their
    // numbers count from 1. Screens stand side by side: the second one's view starts at x = 200.
    // Numbering restarts with each call, so a test makes all its screens in one call.
    void addScreens(int count)
    {
        for (int n = 1; n <= count; ++n) {
            auto* view = new DisplayScreenWidget(screenHost, &output);
            view->setScreenNumber(n);
            view->setScreenRect(QRect(200 * (n - 1), 0, 200, 100));
            hub->screenWidgetList()->append(view);
            DisplayDevice* screen = manager.createDisplayDevice(&sink);
            screen->data().screenId = n;
            screen->data().screenWidth = 200;
            screen->data().screenHeight = 100;
        }
        engine.runPending();
        hub->attachLedSystem(&manager);
        // The selection is refreshed for the new devices first; then the first screen's view
        // becomes the current one, which the notice and background tests rely on.
        hub->selectScreenByIndex(-1);
        hub->selectScreenAndWindow(hub->screenWidgetList()->first(), 0, false);
    }

    // Runs the insert dialog; script acts in it while it is open.
    void runInsertDialog(const std::function<void(InsertFileDialog*)>& script)
    {
        // The answer has to be set up before the slot is called, because the slot does not return
        // until the dialog ends. The script must therefore finish with accept or reject.
        answerNextModal<InsertFileDialog>([&](InsertFileDialog* dialog) { script(dialog); });
        hub->slotInsertGlobalFile();
    }
    void addFiles(InsertFileDialog* dialog, const QStringList& files)
    {
        // The file dialog's answer is queued before the click, since the click asks for it at
        // once.
        dialogs.filesAnswers.enqueue(files);
        dialog->addImageButton()->click();
    }
    // Insert Sport Score: the score dialog the main window made, or null.
    QString next()
    {
        // Asks the hub's list for the next file just as the playing content does, which also moves
        // the list on: two calls in a row give two turns. A type of 0 means there is nothing to
        // play.
        QString path;
        const int type = hub->insertedFiles().nextInsertedFile(path);
        return type == 0 ? QStringLiteral("none") : QStringLiteral("%1 %2").arg(path).arg(type);
    }

    // The screens' own output, which counts their frames and shows nothing.
    struct : IFrameSink {
        QRect clientRect() const override { return QRect(0, 0, 200, 100); }
        // All screens share this sink, so frames is their sum and tells whether any screen draws,
        // not which one.
        void showFrame(const QImage&) override { ++frames; }
        int frames = 0;
    } sink;
    // The order of these members matters, because several hold references to earlier ones: output
    // to screenHost and displays, engine to clock, spots to engine, notice to manager. Members are
    // destroyed from the last to the first, so each goes before what it refers to.
    RecordingHost screenHost;
    FixedDisplayList displays{QRect(0, 0, 1920, 1080)};
    GlobalPlayerWidget output{screenHost, displays};
    ManualClock clock;
    MessageEngine engine{clock};
    DisplayDeviceManager manager;
    RecordingSpots spots{engine};
    RecordingNotice notice{manager};
};

TEST_F(HubInsertsTest, TwoFilesOnAllScreensTakeTurnsUntilStopGivesTheScreensBack)
{
    addScreens(2);
    runInsertDialog([&](InsertFileDialog* dialog) {
        ASSERT_EQ(dialog->screenBox()->count(), 3) << "All Screens and the two screens";
        addFiles(dialog, {"/media/one.png", "/media/two.mp4"});
        dialog->insertButton()->click();
        // An insert first gives back what is attached, then takes the chosen screens, then shows
        // the first file. With that file already shown, the next one asked for is two.mp4, and the
        // list wraps round after it.
        EXPECT_EQ(spots.calls, QStringList({"detach -1", "attach 1", "attach 2", "show /media/one.png 11"}));
        EXPECT_EQ(next(), "/media/two.mp4 21");
        EXPECT_EQ(next(), "/media/one.png 11");
        EXPECT_EQ(next(), "/media/two.mp4 21");

        spots.calls.clear();
        dialog->stopButton()->click();
        EXPECT_EQ(spots.calls, QStringList({"detach -1"}));
        EXPECT_EQ(next(), "none");
        dialog->accept();
    });
    // The screen list was left at its first entry, All Screens, which the hub keeps as -1.
    EXPECT_EQ(hub->insertScreen(), -1);
}

TEST_F(HubInsertsTest, ARowClickRepeatsThatFileAndAFileOutsideTheListShowsOnce)
{
    addScreens(2);
    runInsertDialog([&](InsertFileDialog* dialog) {
        addFiles(dialog, {"/media/one.png", "/media/two.png", "/media/three.gif"});
        dialog->insertButton()->click();
        // The clicked file stands in the running list, so the list stays on it: later requests
        // return two.png again instead of going on to three.gif.
        emit dialog->signalInsertSingleFile("/media/two.png");
        EXPECT_EQ(spots.calls.last(), "show /media/two.png 11");
        EXPECT_EQ(next(), "/media/two.png 11");
        EXPECT_EQ(next(), "/media/two.png 11");

        // This file is not in the list, so it is shown without changing the list's position, and
        // two.png comes back afterwards.
        emit dialog->signalInsertSingleFile("/elsewhere/movie.swf");
        EXPECT_EQ(spots.calls.last(), "show /elsewhere/movie.swf 20");
        EXPECT_EQ(next(), "/media/two.png 11") << "the list position repeats";
        dialog->reject();
    });
    EXPECT_EQ(spots.calls.last(), "detach -1") << "closing the dialog stops";
    EXPECT_EQ(next(), "none");
    EXPECT_FALSE(hub->insertedFiles().repeating());
}

TEST_F(HubInsertsTest, ARowClickBeforeTheInsertButtonShowsOnceOnTheChosenScreen)
{
    addScreens(2);
    runInsertDialog([&](InsertFileDialog* dialog) {
        addFiles(dialog, {"/media/one.jpg"});
        // Entry 0 of the box is All Screens, so entry 2 is the screen with number 2.
        dialog->screenBox()->setCurrentIndex(2);
        spots.calls.clear();
        emit dialog->signalInsertSingleFile("/media/one.jpg");
        EXPECT_EQ(spots.calls, QStringList({"attach 2", "show /media/one.jpg 11"}));
        // The list is started by the Insert button, which was not pressed, so nothing follows the
        // one file.
        EXPECT_EQ(next(), "none");
        dialog->reject();
    });
    EXPECT_FALSE(spots.isAttached(manager.at(1)));
}

// Inserted on screen 1, then screen 2 chosen in the dialog's list before Stop,
// before a new Insert and before closing the dialog.
TEST_F(HubInsertsTest, StopANewInsertAndClosingGiveBackEveryScreenThatTookTheContent)
{
    addScreens(2);
    DisplayDevice* first = manager.at(0);
    DisplayDevice* second = manager.at(1);
    const auto insertOnFirstThenChooseSecond = [&](InsertFileDialog* dialog) {
        // The box's choice and the screen that holds the content are made to differ on purpose: an
        // implementation that gave back the currently chosen screen would free screen 2 and leave
        // screen 1 taken.
        dialog->screenBox()->setCurrentIndex(1);
        dialog->insertButton()->click();
        ASSERT_TRUE(spots.isAttached(first));
        ASSERT_FALSE(spots.isAttached(second));
        dialog->screenBox()->setCurrentIndex(2);
    };
    runInsertDialog([&](InsertFileDialog* dialog) {
        addFiles(dialog, {"/media/one.png"});
        insertOnFirstThenChooseSecond(dialog);
        dialog->stopButton()->click();
        EXPECT_FALSE(spots.isAttached(first)) << "Stop";

        insertOnFirstThenChooseSecond(dialog);
        dialog->insertButton()->click();
        EXPECT_FALSE(spots.isAttached(first)) << "a new Insert";
        EXPECT_TRUE(spots.isAttached(second));

        // The same mismatch the other way round: screen 2 holds the content while screen 1 is
        // chosen as the dialog closes.
        dialog->screenBox()->setCurrentIndex(1);
        dialog->reject();
    });
    EXPECT_FALSE(spots.isAttached(second)) << "closing the dialog";
}

TEST_F(HubInsertsTest, StoppingAllScreensGivesEveryScreenItsOwnPictureBack)
{
    addScreens(2);
    // Both stops in this test start from the same preview state, so what differs between them is
    // whether files have been inserted.
    hub->setPreviewState(true, true);
    hub->allScreenStop();
    EXPECT_TRUE(spots.calls.isEmpty()) << "no insert dialog yet";

    runInsertDialog([&](InsertFileDialog* dialog) {
        addFiles(dialog, {"/media/one.png"});
        dialog->screenBox()->setCurrentIndex(1);
        dialog->insertButton()->click();
        dialog->accept();
    });
    // Accepting the dialog, unlike rejecting it, leaves the files playing, so there is something
    // for the stop to give back.
    ASSERT_EQ(spots.calls.last(), "show /media/one.png 11");
    hub->setPreviewState(true, true);
    hub->allScreenStop();
    EXPECT_EQ(spots.calls.last(), "detach -1");
}

// Files inserted on every screen play on after the dialog; then the screens go (New
// Project, Open Project) and a later stop gives back what is still taken.
TEST_F(HubInsertsTest, AScreenThatGoesIsGivenBackByTheInsertedContentFirst)
{
    addScreens(2);
    runInsertDialog([&](InsertFileDialog* dialog) {
        addFiles(dialog, {"/media/one.png"});
        dialog->insertButton()->click();
        dialog->accept();
    });
    ASSERT_TRUE(spots.isAttached(manager.at(1)));
    hub->removeAllScreens();
    // Checked before the later stop, because by then the inserted content may no longer hold a
    // pointer to a removed screen.
    EXPECT_EQ(spots.firstAttached(), nullptr);
    hub->setPreviewState(true, true);
    hub->allScreenStop();
}

TEST_F(HubInsertsTest, TheInsertedContentNoLongerAsksTheHubOnceTheHubEnds)
{
    addScreens(1);
    runInsertDialog([&](InsertFileDialog* dialog) {
        addFiles(dialog, {"/media/one.png"});
        dialog->insertButton()->click();
        dialog->accept();
    });
    ASSERT_NE(spots.source, nullptr) << "the files play on after the dialog was accepted";
    // The fixture's spots live longer than the hub, and the file source belongs to the hub's side.
    // A source left set would be a dangling pointer at the next file change.
    topMainWidget::releaseInstance();
    EXPECT_EQ(spots.source, nullptr);
}

// Insert Sport Score and Play; then the score dialog is closed, or the main window
// goes (File, Exit or the daemon's exit order) with the board still shown.
TEST_F(HubInsertsTest, EveryScreenGivenTheScoreBoardDrawsItsOwnActsAgainBeforeTheBoardGoes)
{
    addScreens(2);
    DlgScoreManager* board = openScoreBoard();
    ASSERT_NE(board, nullptr);
    ControlScheduling* scheduler = ControlScheduling::instance();
    // Screens without acts of their own show a frame only while they draw the board.
    const auto framesOf100Ms = [&] {
        // Counts by difference, so the earlier rounds' frames do not matter. The manual clock
        // makes the 100 ms exact and free of real waiting.
        const int before = sink.frames;
        engine.advance(100);
        return sink.frames - before;
    };
    const auto playAndDraw = [&] {
        board->findChild<QPushButton*>(QStringLiteral("btnPlayAll"))->click();
        // An ASSERT in a lambda ends the lambda and not the test; the checks that follow still run
        // and name the road in their message.
        ASSERT_NE(scheduler->currentView(), nullptr);
        ASSERT_GT(framesOf100Ms(), 0) << "the screens draw the board";
    };
    const auto noScreenDrawsTheBoard = [&](const char* road) {
        EXPECT_EQ(scheduler->currentView(), nullptr) << road;
        EXPECT_EQ(framesOf100Ms(), 0) << road;
    };

    playAndDraw();
    board->close();
    noScreenDrawsTheBoard("the dialog closed");

    playAndDraw();
    // The board is left open this time, so the hub's own end has to take it off the screens.
    topMainWidget::releaseInstance();
    noScreenDrawsTheBoard("the main window gone");
}

// Screens that go while they show the score board (New Project, Open Project, fewer
// screens) give it up and are forgotten: the board's stop later touches only the
// screens it was given, never a new screen made where a gone one was.
TEST_F(HubInsertsTest, AScreenThatGoesWhileItShowsTheScoreBoardIsForgotten)
{
    addScreens(2);
    DlgScoreManager* board = openScoreBoard();
    ASSERT_NE(board, nullptr);
    board->findChild<QPushButton*>(QStringLiteral("btnPlayAll"))->click();
    ASSERT_NE(ControlScheduling::instance()->currentView(), nullptr);

    DisplayDevice* gone = manager.at(1);
    // The extra reference keeps the object alive through removeAllScreens. That fixes the address
    // the new screen will have, where a real reallocation would leave it to chance.
    gone->addRef();
    hub->removeAllScreens();
    // A new screen made in the memory of the gone one: here that object, made anew.
    gone->init(&engine, &sink);
    manager.append(gone);
    gone->release();
    hub->selectScreenByIndex(-1);
    ASSERT_EQ(hub->deviceList(), QList<DisplayDevice*>{gone});
    // It plays its own act, which the operator paused.
    Act* act = gone->createAct(false);
    addWindowAt(*act, QRect(0, 0, 200, 100))->addMaterial(new SolidMaterial(kGreen, 600000));
    gone->play(act);
    engine.advance(50);
    // The pause is the tell-tale: if the board still remembered the old address, closing it would
    // act on this screen and disturb the paused act.
    gone->pause();

    board->close();
    EXPECT_TRUE(gone->isPaused()) << "a screen that never had the board is left as it is";
}

TEST_F(HubInsertsTest, TheNoticeOfOneScreenGoesToItsFirstPositionAndADataChangeMovesIt)
{
    addScreens(1);
    hub->slotNewNoticeDlg();
    NoticeSettingWidget* dialog = hub->noticeDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->currentScreenIndex(), 1) << "no All Screens with one screen";
    EXPECT_EQ(QString::fromStdString(notice.textData().simpletext), topMainWidget::tr("Korvane LED Control System"));
    EXPECT_EQ(notice.windowData().width, 200);

    hub->slotPlayNotify();
    // The first value is the screen's position counted from 0, although the dialog's own index for
    // the same screen is 1.
    EXPECT_EQ(notice.calls, QStringList({"show 0 0"}));

    NotifyData changed;
    // The changed record holds two fields the notice takes over, x and FontSize, and one it does
    // not, BorderWidth.
    changed.window().x = 30;
    changed.text().FontSize = 64;
    changed.text().BorderWidth = 99;
    notice.calls.clear();
    emit dialog->signalDataChanged(&changed);
    // A change during play takes the notice off all screens, written as -1, and shows it again. x
    // = 30 also has to arrive in LeftBorder.
    EXPECT_EQ(notice.calls, QStringList({"hide -1", "show 0 0"}));
    EXPECT_EQ(notice.windowData().x, 30);
    EXPECT_EQ(notice.windowData().LeftBorder, 30);
    EXPECT_EQ(notice.textData().FontSize, 64);
    EXPECT_NE(notice.textData().BorderWidth, 99) << "fields the notice does not take stay";

    emit dialog->signalStopNotice();
    EXPECT_EQ(notice.calls.last(), "hide 0");
}

// The notice window edits the notice's own record: the screens place the notice
// where its fields put it, and the position buttons move it while it plays.
TEST_F(HubInsertsTest, TheNoticePlaysWhereTheWindowPutsItAndMovesWhileItPlays)
{
    addScreens(2);
    hub->slotNewNoticeDlg();
    NoticeSettingWidget* dialog = hub->noticeDialog();
    ASSERT_NE(dialog, nullptr);
    // The fields are filled by object name as the operator would fill them, so the test passes
    // through the window's own signals into the notice's record.
    dialog->findChild<QSpinBox*>(QStringLiteral("spinBox_width"))->setValue(80);
    dialog->findChild<QSpinBox*>(QStringLiteral("spinBox_height"))->setValue(30);
    dialog->findChild<QSpinBox*>(QStringLiteral("spinBox_left"))->setValue(50);
    dialog->findChild<QSpinBox*>(QStringLiteral("spinBox_top"))->setValue(20);
    dialog->findChild<QPushButton*>(QStringLiteral("pBtn_playNotice"))->click();
    // With two screens the window stands on All Screens, so the notice is shown at index -1 and
    // not at 0.
    EXPECT_EQ(notice.calls, QStringList({"hide -1", "show -1 0"}));
    // A reference to the live record, not a copy, so the checks in the loop below see each
    // button's change.
    const WindowData& placed = notice.windowData();
    EXPECT_EQ(QRect(placed.LeftBorder, placed.TopBorder, placed.width, placed.height), QRect(50, 20, 80, 30));

    struct Case {
        const char* button;
        QPoint place;
    };
    // Each button starts from the place the one before left. The screen is 200 by 100 and the
    // notice 80 by 30: right gives 200 - 80 = 120, down gives 100 - 30 = 70, and left gives 0 with
    // the height kept. A single "move" shows that the playing notice is not hidden and shown
    // again.
    for (const Case& c : {Case{"pBtn_right", {120, 20}}, Case{"pBtn_down", {120, 70}}, Case{"pBtn_left", {0, 70}}}) {
        notice.calls.clear();
        dialog->findChild<QToolButton*>(QLatin1String(c.button))->click();
        EXPECT_EQ(notice.calls, QStringList({"move"})) << c.button;
        EXPECT_EQ(QPoint(placed.LeftBorder, placed.TopBorder), c.place) << c.button;
    }
}

TEST_F(HubInsertsTest, WithoutACurrentScreenNoNoticeWindowIsMade)
{
    // No screens were added, so there is no current one. Playing must also do nothing then,
    // although no window was made to set the notice up.
    hub->slotNewNoticeDlg();
    EXPECT_EQ(hub->noticeDialog(), nullptr);
    hub->slotPlayNotify();
    EXPECT_TRUE(notice.calls.isEmpty());
}

TEST_F(HubInsertsTest, BuiltInBackgroundPictureIsRememberedAppliedAndClosesTheChooser)
{
    addScreens(2);
    QSignalSpy saved(hub, &topMainWidget::changeSaveFlag);
    BgPixSettingPanel::instance()->show();
    // An empty path with a number picks a built-in picture, here bgpix2.jpg. It must reach the
    // output window as well as the views, and the project is reported as changed once.
    hub->backPixChanged(2, QString(), true);
    EXPECT_EQ(output.backPixPath(), ":/main_page/icons/bgpix2.jpg");
    EXPECT_EQ(hub->screenWidgetList()->at(1)->backPixPath(), ":/main_page/icons/bgpix2.jpg");
    EXPECT_FALSE(BgPixSettingPanel::instance()->isVisible());
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0][0].toBool());

    BgPixSettingPanel::instance()->show();
    // A path that cannot be loaded leaves the view on bgpix1.png. The chooser stays open and no
    // second change is reported.
    hub->backPixChanged(-1, QStringLiteral("/nowhere/picture.png"), true);
    EXPECT_EQ(hub->screenWidgetList()->at(0)->backPixPath(), ":/main_page/icons/bgpix1.png");
    EXPECT_TRUE(BgPixSettingPanel::instance()->isVisible()) << "an unloadable picture keeps the chooser open";
    EXPECT_EQ(saved.size(), 1);
    // The chooser is a single shared object, so it is released here to keep its state out of the
    // next test.
    BgPixSettingPanel::release();
}

TEST_F(HubInsertsTest, TheChooserOpensOnThePictureTheCurrentScreenShows)
{
    addScreens(1);
    struct Case {
        std::string path;
        int centred;
    };
    // A path of the operator's own disk can still centre a built-in picture, here number 1; a
    // built-in path centres the picture of its number.
    for (const Case& c : {Case{"C:/pictures/meigui.jpg", 1}, Case{":/main_page/icons/bgpix4.jpg", 4}}) {
        hub->currentDevice()->data().BackPixPath = c.path;
        hub->changeScreenBackPixmap();
        BgPixSettingPanel* chooser = BgPixSettingPanel::instance();
        EXPECT_TRUE(chooser->isVisible()) << c.path;
        EXPECT_EQ(chooser->findChild<CoverFlow*>()->centerIndex(), c.centred) << c.path;
        // Released in each round, so that the next one opens a new chooser and its centre comes
        // from the path and not from the round before.
        BgPixSettingPanel::release();
    }
}

TEST_F(HubInsertsTest, ToolWindowsAreMadeOnceAndTheRefreshValueChangesOnlyWhenAccepted)
{
    hub->slotOpenPlayLogWidget();
    PlayLogWidget* log = hub->playLogWidget();
    ASSERT_NE(log, nullptr);
    hub->slotOpenTimingCommandSetting();
    TimingCommandWidget* commands = hub->timingCommandWidget();
    ASSERT_NE(commands, nullptr);
    // Closed before the second opening, so the test shows that the slot brings back the same log
    // window instead of making another.
    log->close();
    hub->slotOpenPlayLogWidget();
    hub->slotOpenTimingCommandSetting();
    EXPECT_EQ(hub->playLogWidget(), log);
    EXPECT_EQ(hub->timingCommandWidget(), commands);
    EXPECT_TRUE(log->isVisible());

    // Chooses value in the refresh dialog and ends it; answers what the dialog showed first.
    QSet<DisplayRefreshSetting*> refreshDialogs;
    auto choose = [&](int value, bool accept) {
        int shown = 0;
        answerNextModal<DisplayRefreshSetting>([&](DisplayRefreshSetting* dialog) {
            refreshDialogs << dialog;
            // Read before the new value is set: it is what the hub had stored, and so tells
            // whether the previous round was kept.
            shown = dialog->refreshValue();
            dialog->setRefreshValue(value);
            (accept ? dialog->okButton() : dialog->cancelButton())->click();
        });
        hub->slotOpenDisplayRefreshSetting();
        return shown;
    };
    // The trace: 30 is cancelled, so the next dialog still shows the first value; 5 is accepted,
    // so the one after shows 5. The last round accepts the first value again and leaves the
    // setting as it was found.
    const int before = choose(30, false);
    EXPECT_EQ(choose(5, true), before) << "cancelled: unchanged";
    EXPECT_EQ(choose(before, false), 5);
    choose(before, true);
    EXPECT_EQ(refreshDialogs.size(), 1);
}

TEST(HubPopupPlacement, PopUpsGoBesideTheContainerWithinThePrimaryScreen)
{
    struct Case {
        QSize popup;
        QSize desktop;
        QPoint expected;
    };
    const QRect container(100, 100, 640, 480);
    const QPoint own(7, 7);
    // Beside the container means x = 100 + 640 = 740 and y = 100 + 480 / 2 = 340. On an 800 wide
    // desktop 740 + 300 is too far, so x becomes 800 - 300 = 500; a height of 400 likewise gives y
    // = 600 - 400 = 200. A pop-up larger than the desktop gets a negative coordinate, as 800 - 900
    // = -100. The fifth row keeps x at 740, and a pop-up exactly as wide as the desktop stays at
    // its own place.
    const Case cases[] = {
        {{300, 200}, {1920, 1080}, {740, 340}}, {{300, 200}, {800, 600}, {500, 340}},
        {{300, 400}, {800, 600}, {500, 200}},   {{900, 200}, {800, 600}, {-100, 340}},
        {{300, 700}, {800, 600}, {740, -100}},  {{800, 200}, {800, 600}, own},
    };
    for (const Case& c : cases)
        EXPECT_EQ(topMainWidget::besideContainer(container, c.popup, c.desktop, own), c.expected)
            << c.popup.width() << "x" << c.popup.height();
}

TEST_F(HubInsertsTest, OnlyALeftButtonDragMovesTheHub)
{
    hub->move(50, 60);
    const QPoint start = hub->pos();
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(10, 10), hub->mapToGlobal(QPoint(10, 10)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(hub, &press);
    // Taken in global coordinates before anything moves. From the press at 10, 10 to 40, 30 the
    // drag is 30 to the right and 20 down, which is the shift expected at the end.
    const QPoint target = hub->mapToGlobal(QPoint(40, 30));
    // The right button is held as well, so this move must be ignored without ending the drag: the
    // next move, with the left button alone, still counts from the first press.
    QMouseEvent both(QEvent::MouseMove, QPoint(40, 30), target, Qt::NoButton, Qt::LeftButton | Qt::RightButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(hub, &both);
    EXPECT_EQ(hub->pos(), start);
    QMouseEvent left(QEvent::MouseMove, QPoint(40, 30), target, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(hub, &left);
    EXPECT_EQ(hub->pos(), start + QPoint(30, 20));
}

TEST_F(HubInsertsTest, DroppedLocalFilesGoToTheEditorAndDroppedTextIsRefused)
{
    QSignalSpy dropped(hub, &topMainWidget::filesDropped);
    QMimeData files;
    // The web address between the two local files has to be left out without stopping the list or
    // changing its order.
    files.setUrls({QUrl::fromLocalFile("/media/a.png"), QUrl("http://example.invalid/b.png"),
                   QUrl::fromLocalFile("/media/c.mp4")});
    const QPoint inside(5, 5);
    QDragEnterEvent enter(inside, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(hub, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(inside, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(hub, &drop);
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped[0][0].toStringList(), QStringList({"/media/a.png", "/media/c.mp4"}));
    EXPECT_FALSE(session->isSaved());

    // Set back to saved, so that the refused text can be seen to leave the project unchanged.
    session->setSaved(true);
    QMimeData text;
    text.setText("hello");
    QDragEnterEvent textEnter(inside, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(hub, &textEnter);
    EXPECT_FALSE(textEnter.isAccepted());
    // The application hands a drop only to a widget that took the drag: straight to the hub.
    QDropEvent textDrop(inside, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Called through QObject, where event is public, because it is protected in QWidget.
    static_cast<QObject*>(hub)->event(&textDrop);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, topMainWidget::tr("Text can't be inserted now."));
    EXPECT_EQ(dropped.size(), 1);
    EXPECT_TRUE(session->isSaved());
}

TEST_F(HubInsertsTest, AScreenTestHidesTheOutputsAndSendsTheViewsWhenConnected)
{
    addScreens(2);
    output.show();
    // Without a connection the outputs are hidden all the same, so they are shown again before the
    // second part, or its check would prove nothing.
    hub->openScreenDisplayTest(3);
    EXPECT_FALSE(output.isVisible()) << "no connection: still hidden";

    QLocalSocket configurator;
    connectRunningConfigurator(configurator);
    output.show();
    hub->openScreenDisplayTest(2);
    // The record passes through a socket and needs the event loop. Waiting for all 128 bytes keeps
    // the read from returning a part of it.
    ASSERT_TRUE(waitUntil([&] { return configurator.bytesAvailable() >= 128; }));
    EXPECT_EQ(configurator.read(128),
              LinkRecords::screenTest(2, {QRect(0, 0, 200, 100), QRect(200, 0, 200, 100)}));
    EXPECT_FALSE(output.isVisible());

    // The configurator ends the test, not the hub, so the outputs may come back only after this
    // record has arrived.
    QByteArray ended = LinkRecords::withValue(LinkRecords::kScreenTestEnded, 0);
    configurator.write(ended);
    configurator.flush();
    EXPECT_TRUE(waitUntil([&] { return output.isVisible(); })) << "the end of the test shows the outputs again";
}

// The model's side asks for the next file while the GUI thread starts the list anew.
TEST(InsertedFileListThreads, NextFileOnAnotherThreadWhileTheListRestarts)
{
    InsertedFileList list;
    list.start({"/a.png", "/b.mp4"});
    std::atomic<bool> done{false};
    // The thread has a path of its own and shares nothing but the list and the flag, so the list's
    // own locking is what the loop puts under load.
    std::thread model([&] {
        QString path;
        while (!done)
            list.nextInsertedFile(path);
    });
    // Each round takes the list through filled, repeating and empty while the other thread asks.
    // The answers in between depend on timing and are not checked.
    for (int i = 0; i < 2000; ++i) {
        list.start({"/c.png", "/d.gif", "/e.png"});
        list.repeat("/d.gif");
        list.clear();
    }
    // The flag must be set before join, or the thread would never leave its loop. After the join
    // the list is quiet, and the last clear has to leave nothing to play.
    done = true;
    model.join();
    QString path;
    EXPECT_EQ(list.nextInsertedFile(path), 0);
}

} // namespace
