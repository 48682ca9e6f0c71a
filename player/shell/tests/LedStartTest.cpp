/*
 * Tests how the main window starts its LED system, follows changes to the screen list, applies the
 * start settings, runs the periodic backup and shows or hides the outputs. Tests build screens
 * from rectangles, go through the start-up or a change of the screen count, and then compare the
 * views, the devices and the screen configuration, which must agree in order, name and place. Time
 * stands still except where a test advances the manual clock, and pending work of the message
 * engine is run by hand. The screen configuration and several helpers are process-wide singletons,
 * so the tear-down destroys them to keep one test's screens out of the next.
 */
#include "BackupServer.h"
#include "BackupTimer.h"
#include "ColorLedScreen.h"
#include "ConfiguredRectangles.h"
#include "DisplayScreenWidget.h"
#include "DlgScoreManager.h"
#include "HubFixture.h"
#include "IAssistantScreens.h"
#include "LinkRecords.h"
#include "LedScreenManager.h"
#include "LedScreenProcess.h"
#include "ManualClock.h"
#include "MessageEngine.h"
#include "ScreenAssitant.h"
#include "ScreenLayoutFile.h"
#include "ScreenSettingCallBack.h"
#include "archive/DataFolder.h"
#include "playback/DisplayDevice.h"
#include "system/DisplayDeviceManager.h"

#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// In milliseconds, the unit the manual clock is advanced by; a backupInterval of 1 in the start
// settings matches one kMinute.
constexpr int kMinute = 60000;

// Gives a file a chosen modification time, so that a test can put two files in a definite order of
// age without waiting. A failed assertion in here ends only this helper: the test is marked as
// failed but runs on.
void setModified(const QString& path, const QDateTime& time)
{
    // Qt sets file times through an open handle, so the file has to be opened before
    // setFileTime().
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Stands in for the assistant screens and notes two kinds of call as text. The boolean is written
// as a digit, so showing gives "visible 1" and hiding gives "visible 0", which is what the tests
// compare with.
struct RecordingAssistants : IAssistantScreens {
    void loadAssistants() override { calls << QStringLiteral("loadAssistants"); }
    void moveAssistants(int, int) override {}
    void showAssistants() override {}
    void updateAssistants() override {}
    void setAssistantsVisible(bool visible) override { calls << QStringLiteral("visible %1").arg(visible); }
    void release() override {}
    QStringList calls;
};

// The main window with its own program model on a manual clock, an output window
// and the screen configuration, as the player has them when the LED system starts.
class LedStartTest : public HubFixture {
protected:
    // Connects the window to the clock, engine, output and assistants before a test can start the
    // LED system or make a screen. The output is a plain widget that stays hidden until something
    // shows it, which the visibility tests count on.
    void SetUp() override
    {
        HubFixture::SetUp();
        hub->setClock(clock);
        hub->deviceManager()->init(hub, &engine);
        hub->setOutputWindow(&output, {{0, true, 0, 0, 1920, 1080}});
        hub->setAssistantScreens(&assistants);
        hub->connectScreenConfiguration();
        // Keeps the backup server's list of failed paths inside the test's home folder.
        BackupServer::instance()->setFailedListPath(QDir(home()).filePath(QStringLiteral("falidedPath.txt")));
    }

    // Runs while the fixture's members still exist: the clock, the engine, the output and the
    // assistants are destroyed only after this returns, so the window is taken down before what it
    // points to.
    void TearDown() override
    {
        // The closing test releases the main window itself and sets hub to null, so there may be
        // no window left to detach the assistants from.
        if (hub)
            hub->setAssistantScreens(nullptr);
        HubFixture::TearDown();
        engine.runPending();
        // These singletons outlive a single test. Destroying them makes the next test begin with a
        // new screen configuration instead of this one's list.
        ScreenSettingCallBack::destroyInstance();
        LedScreenProcess::destroyInstance();
        ScreenAssitant::destroyInstance();
        LedScreenManager::destroyInstance();
        // The override cursor belongs to the application, not to the window. A test that applies
        // the hidden-pointer setting leaves one behind, and it is taken off here.
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    // Returns the live list by reference, so that clearing or assigning it changes the
    // configuration the start-up reads.
    QList<ColorLedScreen*>& configuration() { return *LedScreenProcess::instance()->ledScreenManager()->screenList(); }


    // Screens made as the screen configuration makes them, after the start.
    void makeScreens(const std::vector<QRect>& rects)
    {
        // A test that goes on to call initLedSystem() sets this back to false first, so that the
        // start runs as a first one.
        hub->setSystemStarted(true);
        QList<ColorLedScreen*> list = rectangles(rects);
        // Screens are made in the order of the rectangles, and later checks rely on that order
        // when they compare by index.
        for (ColorLedScreen* screen : list)
            hub->createScreen(QString(), screen);
        engine.runPending();
    }

    // The geometries in the order of the view list. A view's geometry is relative to its parent,
    // so these are places inside the container and not on the desktop.
    std::vector<QRect> viewRects() const
    {
        std::vector<QRect> rects;
        for (const DisplayScreenWidget* view : *hub->screenWidgetList())
            rects.push_back(view->geometry());
        return rects;
    }

    // Insert Sport Score: the score dialog's screen choice, or null.
    QComboBox* scoreBoardScreenChoice()
    {
        DlgScoreManager* board = openScoreBoard();
        return board ? board->findChild<QComboBox*>(QStringLiteral("comboScreen")) : nullptr;
    }

    // Moves the clock and lets the backup timer look at it.
    void pass(int ms)
    {
        // The look before the move deals with whatever is already due at the old time, so what the
        // second look finds comes from this step.
        checkBackupDue();
        clock.advance(ms);
        checkBackupDue();
    }

    // A backup that comes due saves the project on this thread first, so this
    // thread takes events while the timer looks at the clock.
    void checkBackupDue()
    {
        // Written by the checking thread and read by this one, hence atomic.
        std::atomic<bool> checked{false};
        std::thread checker([&] {
            hub->backupTimer()->checkDue();
            checked = true;
        });
        // Joining straight away would block this thread while the backup waits for it to save the
        // project, and neither would go on. A timeout here is only an EXPECT, so the join below is
        // still reached; destroying a thread that was not joined would end the process.
        EXPECT_TRUE(waitUntil([&] { return checked.load(); }));
        checker.join();
    }

    // Declared before the engine, which is constructed with a reference to it; members are built
    // in this order and destroyed in reverse.
    ManualClock clock;
    MessageEngine engine{clock};
    QWidget output;
    RecordingAssistants assistants;
    ConfiguredRectangles rectangles;
};

// Round trip: three screens are saved as the default project, removed, and must come back from
// that file with the same places.
TEST_F(LedStartTest, AProgramWithThreeScreensGivesThreeViewsAndRefillsTheScreenConfiguration)
{
    makeScreens({{0, 0, 100, 50}, {100, 0, 120, 60}, {220, 0, 140, 70}});
    // The start-up loads the project at the default path, so saving there is what gives the next
    // start its program.
    ASSERT_TRUE(hub->saveProject(ProjectState::defaultProjectPath(), true));
    hub->removeAllScreens();
    hub->setSystemStarted(false);

    hub->initLedSystem();
    engine.runPending();
    // Zero goes with a program that was loaded; the tests that start without one get -2.
    EXPECT_EQ(hub->startupLoadResult(), 0);
    EXPECT_TRUE(hub->systemStarted());
    const QList<DisplayScreenWidget*>& views = *hub->screenWidgetList();
    ASSERT_EQ(views.size(), 3);
    ASSERT_EQ(hub->deviceList().size(), 3);
    // Making a screen makes it the current one, so after three the last, at index 2, is current
    // for both the device and the view.
    EXPECT_EQ(hub->currentDevice(), hub->deviceList()[2]);
    EXPECT_EQ(hub->currentScreenWidget(), views[2]);
    // The first view sits at the container's corner.
    EXPECT_EQ(viewRects(), (std::vector<QRect>{{0, 0, 100, 50}, {100, 0, 120, 60}, {220, 0, 140, 70}}));
    // Views and devices are two lists paired by index; the shared id shows that the pairs still
    // belong together.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(views[i]->screenId().toStdString(), hub->deviceList()[i]->data().uid);

    // The configuration is filled again from the loaded screens, with numbers counted from 1:
    // index 0 is LED1 with screenId 1.
    const QList<ColorLedScreen*>& rects = configuration();
    ASSERT_EQ(rects.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rects[i]->ledName(), topMainWidget::tr("LED") + QString::number(i + 1));
        EXPECT_EQ(rects[i]->screenId, i + 1);
        EXPECT_EQ(QRect(rects[i]->screenStartX(), rects[i]->screenStartY(), rects[i]->screenWidth(),
                        rects[i]->screenHeight()),
                  viewRects()[i]);
    }
    EXPECT_EQ(assistants.calls.count("loadAssistants"), 1);
}

// Screen Size keeps its layout at once, the program only when it is saved: a layout
// kept for the start-up program after the program's last save places its screens.
TEST_F(LedStartTest, ALayoutKeptAfterTheProgramsLastSavePlacesItsScreensAtTheNextStart)
{
    const QString program = QDir::toNativeSeparators(ProjectState::defaultProjectPath());
    const std::vector<QRect> saved{{0, 0, 100, 50}, {100, 0, 120, 60}, {220, 0, 140, 70}};
    // The first screen moved to 300, 200 on the desktop, the second lower in the container.
    const std::vector<QRect> laidOut{{300, 200, 100, 50}, {100, 30, 120, 60}, {220, 0, 140, 70}};
    // A minute in the past leaves room for both ages: a layout 30 seconds younger than the program
    // is still 30 seconds old, and one 30 seconds older is 90 seconds old.
    const QDateTime programSaved = QDateTime::currentDateTime().addSecs(-60);
    // A layout counts only if it is younger than the program's last save and names that same
    // program. The second and third cases break one of these conditions each, and the saved places
    // must win.
    const struct {
        const char* what;
        QString programOfLayout;
        int layoutAge; // seconds after the program's save
        bool laidOutPlaces;
    } cases[] = {
        {"kept after the save", program, 30, true},
        {"kept before the save", program, -30, false},
        {"kept for another program", QDir::toNativeSeparators(home() + "/other.kvpro"), 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew in each round, because a round ends by removing its screens.
        makeScreens(saved);
        ASSERT_TRUE(hub->saveProject(ProjectState::defaultProjectPath(), true));
        hub->removeAllScreens();
        hub->setSystemStarted(false);
        ScreenLayoutFile::Layout layout;
        for (int i = 0; i < 3; ++i) {
            LedScreenInfo screen;
            screen.screenId = i + 1;
            screen.startX = laidOut[size_t(i)].x();
            screen.startY = laidOut[size_t(i)].y();
            screen.width = laidOut[size_t(i)].width();
            screen.height = laidOut[size_t(i)].height();
            layout.screens.append(screen);
        }
        layout.programPath = c.programOfLayout;
        ASSERT_TRUE(ScreenLayoutFile::save(ScreenLayoutFile::defaultPath(), layout));
        // Both times are set after both files are written, since writing a file would renew its
        // modification time.
        setModified(ProjectState::defaultProjectPath(), programSaved);
        setModified(ScreenLayoutFile::defaultPath(), programSaved.addSecs(c.layoutAge));

        hub->initLedSystem();
        engine.runPending();
        const std::vector<QRect>& places = c.laidOutPlaces ? laidOut : saved;
        std::vector<QRect> starts;
        for (const DisplayDevice* screen : hub->deviceList()) {
            const LEDScreenData& data = screen->data();
            starts.emplace_back(data.screenStartX, data.screenStartY, data.screenWidth, data.screenHeight);
        }
        // The devices keep the first screen's desktop start, so in the first case 300, 200 is
        // expected here unchanged.
        EXPECT_EQ(starts, places);
        std::vector<QRect> views = places;
        // In the views the first screen moves to the container's corner while the others keep
        // their places: 300, 200 becomes 0, 0 and the second stays at 100, 30. The output window
        // takes up the 300, 200 instead.
        views[0].moveTopLeft(QPoint(0, 0));
        EXPECT_EQ(viewRects(), views);
        EXPECT_EQ(output.pos(), places[0].topLeft());
        if (!hub->deviceList().isEmpty()) {
            EXPECT_EQ(hub->deviceList()[1]->placeInOutput(), views[1]);
        }
        hub->removeAllScreens();
        // The layout file lies at the default path, where a later start would find it.
        QFile::remove(ScreenLayoutFile::defaultPath());
    }
}

// With neither a program nor a rectangle to build from, the start must leave both lists empty and
// the current view null.
TEST_F(LedStartTest, NoScreenAndAnEmptyConfigurationMakeNoView)
{
    // A first start has one screen configured; the operator can empty the list.
    configuration().clear();
    hub->initLedSystem();
    EXPECT_EQ(hub->startupLoadResult(), -2);
    EXPECT_TRUE(hub->screenWidgetList()->isEmpty());
    EXPECT_TRUE(hub->deviceList().isEmpty());
    EXPECT_EQ(hub->currentScreenWidget(), nullptr);
}

// Two rectangles are configured but the program has no screen, so only the first rectangle is used
// and the one at 350, 40 makes nothing.
TEST_F(LedStartTest, NoScreenInTheProgramMakesOneFromTheConfigurationsFirstRectangle)
{
    QList<ColorLedScreen*> list = rectangles({{30, 40, 320, 160}, {350, 40, 100, 100}});
    configuration() = list;
    hub->initLedSystem();
    ASSERT_EQ(hub->screenWidgetList()->size(), 1);
    // The rectangle's start is the container's place; the view sits at its corner.
    EXPECT_EQ(viewRects(), (std::vector<QRect>{{0, 0, 320, 160}}));
    const LEDScreenData& first = hub->deviceList().first()->data();
    EXPECT_EQ(QPoint(first.screenStartX, first.screenStartY), QPoint(30, 40));
    EXPECT_EQ(hub->currentScreenWidget(), hub->screenWidgetList()->first());
    EXPECT_EQ(hub->currentDevice(), hub->deviceList().first());
    // The configuration lets go of this test's rectangles before the tear-down destroys the
    // singletons that hold the list.
    configuration().clear();
}

// Covers the two outcomes when no view exists: a count of 1 makes a screen, a count of 3 makes
// none, although the list has three rectangles.
TEST_F(LedStartTest, ModifyingScreensFollowsTheCountAndTheStartUpResult)
{
    QList<ColorLedScreen*> list = rectangles({{0, 0, 200, 100}, {200, 0, 300, 150}, {500, 0, 64, 32}});

    // No screen and no program (-2): one screen of the first rectangle.
    hub->modifyScreens(1, &list);
    EXPECT_EQ(hub->startupLoadResult(), -2);
    EXPECT_EQ(viewRects(), (std::vector<QRect>{{0, 0, 200, 100}}));
    ASSERT_EQ(hub->deviceList().size(), 1);
    EXPECT_EQ(hub->deviceList()[0]->data().screenWidth, 200);

    // Without a view, only one screen is ever made.
    hub->removeAllScreens();
    hub->modifyScreens(3, &list);
    EXPECT_TRUE(hub->screenWidgetList()->isEmpty());
    EXPECT_TRUE(hub->deviceList().isEmpty());
}

// The first screen's start X and Y are where the container stands on the desktop:
// its view, and its picture in the merged output, sit at the container's corner;
// the next screen's at its place inside the container.
TEST_F(LedStartTest, ScreensMadeFromTheConfigurationPutTheFirstAtTheContainersCorner)
{
    QList<ColorLedScreen*> list = rectangles({{100, 50, 200, 100}, {200, 0, 300, 150}});
    // Two calls are needed, because without a view only a count of 1 makes a screen. The second
    // call finds one view and adds the missing one from the second rectangle.
    hub->modifyScreens(1, &list);
    hub->modifyScreens(2, &list);
    engine.runPending();
    EXPECT_EQ(viewRects(), (std::vector<QRect>{{0, 0, 200, 100}, {200, 0, 300, 150}}));
    ASSERT_EQ(hub->deviceList().size(), 2);
    DisplayDevice* first = hub->deviceList()[0];
    EXPECT_EQ(QPoint(first->data().screenStartX, first->data().screenStartY), QPoint(100, 50));
    EXPECT_EQ(output.geometry().topLeft(), QPoint(100, 50));
    // The start of 100, 50 is carried by the output window, so the first picture lies at 0, 0; the
    // second keeps 200, 0.
    EXPECT_EQ(first->placeInOutput(), QRect(0, 0, 200, 100));
    EXPECT_EQ(hub->deviceList()[1]->placeInOutput(), QRect(200, 0, 300, 150));
}

TEST_F(LedStartTest, ModifyingToFewerScreensRemovesTheLastOnesAndKeepsThePairsAligned)
{
    makeScreens({{0, 0, 100, 50}, {100, 0, 100, 50}, {200, 0, 100, 50}});
    DisplayDevice* first = hub->deviceList()[0];
    // A QPointer turns null when its view is destroyed, so the checks below can tell a removed
    // view from a kept one without touching freed memory.
    QPointer<DisplayScreenWidget> firstView = hub->screenWidgetList()->at(0);
    QPointer<DisplayScreenWidget> secondView = hub->screenWidgetList()->at(1);
    QPointer<DisplayScreenWidget> thirdView = hub->screenWidgetList()->at(2);
    QSignalSpy saveFlags(hub, &topMainWidget::changeSaveFlag);
    QList<int> removed;
    QObject listening; // goes before removed does
    for (DisplayScreenWidget* view : *hub->screenWidgetList()) {
        // Read now and captured by value: destroyed() is emitted from the QObject destructor, when
        // the view's own part is already gone and could not be asked for its number.
        const int number = view->screenNumber();
        QObject::connect(view, &QObject::destroyed, &listening, [&removed, number] { removed << number; });
    }

    QList<ColorLedScreen*> list = rectangles({{0, 0, 80, 40}});
    list.first()->setLedName(QStringLiteral("Hall"));
    hub->modifyScreens(1, &list);
    engine.runPending();
    // Screens are removed from the end, so 3 goes before 2 and the indexes of the remaining pairs
    // do not shift.
    EXPECT_EQ(removed, (QList<int>{3, 2}));
    EXPECT_FALSE(secondView);
    EXPECT_FALSE(thirdView);
    ASSERT_TRUE(firstView);
    EXPECT_EQ(hub->deviceList(), QList<DisplayDevice*>{first});
    EXPECT_EQ(hub->deviceManager()->count(), 1);
    EXPECT_EQ(hub->currentDevice(), first);
    EXPECT_EQ(hub->currentScreenWidget(), firstView.data());
    EXPECT_EQ(firstView->name(), QStringLiteral("Hall"));
    // The screen takes the rectangle; the container fits the views.
    EXPECT_EQ(first->data().screenWidth, 80);
    // The kept view still measures 100 by 50 although its screen is now 80 by 40, and the
    // container follows the view.
    EXPECT_EQ(output.geometry(), QRect(0, 0, 100, 50));
    // One change of the screens reports the project as unsaved once, not once per removed screen.
    ASSERT_EQ(saveFlags.size(), 1);
    EXPECT_FALSE(saveFlags.first().at(0).toBool());
}

TEST_F(LedStartTest, ModifyingScreensRefillsTheScoreBoardsScreenChoice)
{
    makeScreens({{0, 0, 100, 50}, {100, 0, 100, 50}});
    QComboBox* choice = scoreBoardScreenChoice();
    ASSERT_NE(choice, nullptr);
    // The choice has one entry more than there are screens: two screens give 3, and after the
    // change one screen gives 2. The screens begin at index 1.
    ASSERT_EQ(choice->count(), 3);

    QList<ColorLedScreen*> list = rectangles({{0, 0, 80, 40}});
    hub->modifyScreens(1, &list);
    engine.runPending();
    ASSERT_EQ(choice->count(), 2);
    EXPECT_EQ(choice->itemText(1), QString::fromStdString(hub->deviceList().first()->data().name));
}

// A screen has one name in every window that names it: its view, the screen
// configuration the settings dialog shows, the score board's and the editor's
// choices (the editor shortens it), and the project file; from the start, through
// the settings dialog's changes and a reopen.
TEST_F(LedStartTest, EachScreenHasOneNameEverywhere)
{
    makeScreens({{0, 0, 100, 50}, {100, 0, 100, 50}});
    // Named before the save, so that the start below has to bring the names back from the project
    // file.
    hub->setScreenName(hub->screenWidgetList()->at(0)->screenId(), QStringLiteral("Hall"));
    hub->setScreenName(hub->screenWidgetList()->at(1)->screenId(), QStringLiteral("Gate"));
    ASSERT_TRUE(hub->saveProject(ProjectState::defaultProjectPath(), true));
    hub->removeAllScreens();
    hub->setSystemStarted(false);
    hub->initLedSystem();
    engine.runPending();
    QComboBox* boardChoice = scoreBoardScreenChoice();
    ASSERT_NE(boardChoice, nullptr);

    auto* editorChoice = hub->editWidget()->findChild<QComboBox*>(QStringLiteral("ledSelectComboBox"));
    ASSERT_NE(editorChoice, nullptr);
    // One list for each place that shows the names, in the order of the screens.
    struct Names {
        QStringList views, screens, configured, board, editor;
    };
    // Reads the names afresh at each call, so the same check can be repeated after each change.
    // The score board's loop starts at 1 to pass over its first entry, which is no screen; the
    // editor's choice has no such entry.
    const auto names = [&] {
        Names found;
        for (const DisplayScreenWidget* view : *hub->screenWidgetList())
            found.views << view->name();
        for (const DisplayDevice* screen : hub->deviceList())
            found.screens << QString::fromStdString(screen->data().name);
        for (const ColorLedScreen* screen : configuration())
            found.configured << screen->ledName();
        for (int i = 1; i < boardChoice->count(); ++i)
            found.board << boardChoice->itemText(i);
        for (int i = 0; i < editorChoice->count(); ++i)
            found.editor << editorChoice->itemText(i);
        return found;
    };
    // The editor shows the first three letters and the screen's number: Hall as screen 1 becomes
    // Hal1, Gate as screen 2 becomes Gat2. LED3 as screen 3 comes out unchanged, as LED and 3.
    const auto expectEverywhere = [&](const QStringList& expected, const QStringList& shortened, const char* when) {
        const Names found = names();
        EXPECT_EQ(found.views, expected) << when;
        EXPECT_EQ(found.screens, expected) << when;
        EXPECT_EQ(found.configured, expected) << when;
        EXPECT_EQ(found.board, expected) << when;
        EXPECT_EQ(found.editor, shortened) << when;
    };
    expectEverywhere({"Hall", "Gate"}, {"Hal1", "Gat2"}, "at the start");

    // The settings dialog adds a third screen under its own name and renames the first.
    ScreenSettingCallBack* settings = ScreenSettingCallBack::instance();
    // The returned list is copied, so renaming a record here changes only the copy until
    // applyScreenInfoList() hands it back.
    QList<LedScreenInfo> records = *settings->addScreen(QStringLiteral("LED3"));
    ASSERT_EQ(records.size(), 3);
    records.first().ledName = "Front";
    settings->applyScreenInfoList(records);
    // Applying the records comes first; this slot then brings the screens in line with them.
    settings->slotModifyScreens();
    engine.runPending();
    expectEverywhere({"Front", "Gate", "LED3"}, {"Fro1", "Gat2", "LED3"}, "after the settings dialog");

    const QString project = QDir(home()).filePath(QStringLiteral("named.kvpro"));
    ASSERT_TRUE(hub->saveProject(project, true));
    ASSERT_TRUE(hub->loadProject(project));
    engine.runPending();
    expectEverywhere({"Front", "Gate", "LED3"}, {"Fro1", "Gat2", "LED3"}, "after a reopen");
}

// With two screens and a count of 2 nothing is made or removed; the devices only take their new
// sizes, the second going from 100 by 50 to 110 by 55.
TEST_F(LedStartTest, AnEqualCountOnlyRenewsTheScreensRectangles)
{
    makeScreens({{0, 0, 100, 50}, {100, 0, 100, 50}});
    QList<ColorLedScreen*> list = rectangles({{0, 0, 90, 45}, {100, 0, 110, 55}});
    hub->modifyScreens(2, &list);
    ASSERT_EQ(hub->screenWidgetList()->size(), 2);
    ASSERT_EQ(hub->deviceList().size(), 2);
    EXPECT_EQ(hub->deviceList()[1]->data().screenWidth, 110);
    EXPECT_EQ(hub->deviceList()[1]->data().screenHeight, 55);
}

// The size of the first removed screen serves one new screen only: the first gets 640 by 320, the
// second falls back to 512 by 512. The second removed screen's 100 by 50 is not used.
TEST_F(LedStartTest, AScreenWithoutARectangleTakesTheSizeOfTheFirstOneRemoved)
{
    makeScreens({{0, 0, 640, 320}, {640, 0, 100, 50}});
    hub->removeAllScreens();
    hub->createScreen(QString(), nullptr);
    hub->createScreen(QString(), nullptr);
    EXPECT_EQ(viewRects(), (std::vector<QRect>{{0, 0, 640, 320}, {0, 0, 512, 512}}));
    ASSERT_EQ(hub->deviceList().size(), 2);
    EXPECT_EQ(hub->deviceList()[1]->data().screenId, 2);
    EXPECT_EQ(hub->deviceList()[1]->data().uid, hub->screenWidgetList()->at(1)->screenId().toStdString());
    EXPECT_EQ(hub->currentDevice(), hub->deviceList()[1]);
}

TEST_F(LedStartTest, AutoPlayWithHiddenScreensPlaysAndLeavesTheOutputsHidden)
{
    makeScreens({{0, 0, 100, 50}});
    // The screen is made first and the flag set back, so that the start finds a screen it can
    // play.
    hub->setSystemStarted(false);
    hub->startSettings().AutoPlay = true;
    hub->startSettings().AutoMin = false;
    hub->startSettings().hideScreen = true;
    hub->initLedSystem();
    EXPECT_TRUE(hub->allScreensPlaying());
    EXPECT_FALSE(output.isVisible());
    EXPECT_TRUE(hub->screensHidden());
    EXPECT_TRUE(assistants.calls.contains("visible 0"));
    EXPECT_FALSE(hub->isMinimized());
}

// Checks the settings once through the start and once through slotReciveStruct(), which applies a
// changed record to the running window.
TEST_F(LedStartTest, TheStartSettingsSetThePointerAndTheWindowState)
{
    hub->startSettings().AutoPlay = false;
    hub->startSettings().hideMouse = true;
    hub->startSettings().AutoMin = true;
    hub->initLedSystem();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BlankCursor);
    EXPECT_TRUE(hub->isMinimized());
    EXPECT_FALSE(hub->allScreensPlaying());

    hub->startSettings().hideMouse = false;
    hub->slotReciveStruct();
    // Showing the pointer again still leaves an override cursor in place, now an arrow, so it may
    // be read here without a null check.
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
}

TEST_F(LedStartTest, TheBackupRunsOncePerIntervalAndSurvivesSwitchingItOff)
{
    hub->startSettings().backup = true;
    hub->startSettings().backupInterval = 1;
    hub->initLedSystem();
    ASSERT_NE(hub->backupTimer(), nullptr);
    std::atomic<int> backups{0};
    // A direct connection runs the counter on the thread that emits the signal, which is not this
    // one, hence the atomic count.
    QObject::connect(hub->backupTimer(), &BackupTimer::timeout, hub->backupTimer(), [&backups] { ++backups; },
                     Qt::DirectConnection);
    // One millisecond short of the interval, at 59999, nothing may run; the next millisecond
    // completes the 60000.
    pass(kMinute - 1);
    EXPECT_EQ(backups, 0);
    pass(1);
    EXPECT_EQ(backups, 1);

    // Applying the settings twice re-arms the one timer.
    hub->slotReciveStruct();
    hub->slotReciveStruct();
    pass(kMinute);
    EXPECT_EQ(backups, 2);
    pass(kMinute);
    EXPECT_EQ(backups, 3);

    hub->startSettings().backup = false;
    hub->slotReciveStruct();
    // Switching the backup off neither ends the thread nor stops the armed period, so a fourth
    // backup follows one minute later.
    EXPECT_TRUE(hub->backupTimer()->threadRunning());
    pass(kMinute);
    EXPECT_EQ(backups, 4);
}

// A new interval takes effect at the next arming. The backup at minute 1 has already armed one
// more minute, so the second comes at minute 2; from there 2 minutes count, which leaves minute 3
// empty and puts the third at minute 4.
TEST_F(LedStartTest, ARunningBackupTakesTheIntervalLastAppliedEvenWithTheBackupOff)
{
    hub->startSettings().backup = true;
    hub->startSettings().backupInterval = 1;
    hub->initLedSystem();
    std::atomic<int> backups{0};
    QObject::connect(hub->backupTimer(), &BackupTimer::timeout, hub->backupTimer(), [&backups] { ++backups; },
                     Qt::DirectConnection);
    pass(kMinute);
    ASSERT_EQ(backups, 1);

    // The settings panel writes the record on the GUI thread while the backup thread
    // goes on re-arming itself.
    hub->startSettings().backup = false;
    hub->startSettings().backupInterval = 2;
    hub->slotReciveStruct();
    pass(kMinute);
    EXPECT_EQ(backups, 2) << "the period armed before runs out";
    pass(kMinute);
    EXPECT_EQ(backups, 2);
    pass(kMinute);
    EXPECT_EQ(backups, 3);
}

// Makes the edit of the settings fall inside a running backup period, so that a thread checker can
// see whether the two threads' accesses to the record are protected. Stronger ordering on the
// flags would itself order the accesses and hide a missing protection.
TEST_F(LedStartTest, TheSettingsMayChangeWhileABackupPeriodEnds)
{
    hub->startSettings().backup = true;
    hub->startSettings().backupInterval = 1;
    hub->initLedSystem();
    // Relaxed on purpose: nothing orders the backup thread's period against the
    // operator's edit of the settings on the GUI thread.
    std::atomic<bool> inPeriod{false};
    std::atomic<bool> edited{false};
    // Keeps the period open on the backup thread until the edit is made. The direct connection
    // matters: queued, the handler would not hold up that thread.
    QObject::connect(hub->backupTimer(), &BackupTimer::timeout, hub->backupTimer(), [&] {
        inPeriod.store(true, std::memory_order_relaxed);
        while (!edited.load(std::memory_order_relaxed))
            std::this_thread::yield();
    }, Qt::DirectConnection);
    // A first look before the clock moves, as in pass(), so that the advance below completes a
    // period.
    hub->backupTimer()->checkDue();
    clock.advance(kMinute);
    // The period saves the project on this thread first, so this thread takes events while it waits.
    std::atomic<bool> looked{false};
    std::thread looking([this, &looked] {
        hub->backupTimer()->checkDue();
        looked = true;
    });
    EXPECT_TRUE(waitUntil([&] { return inPeriod.load(std::memory_order_relaxed); }));
    hub->startSettings().backupInterval = 2;
    // Must be reached even when the wait above fails, which is why that one is an EXPECT: without
    // this the handler would spin for good and the join would never return.
    edited.store(true, std::memory_order_relaxed);
    EXPECT_TRUE(waitUntil([&] { return looked.load(); }));
    looking.join();
}

TEST_F(LedStartTest, ADueBackupSavesTheProjectAsTheMenuDoesAndBacksUpTheScreenManagersProgram)
{
    hub->startSettings().backup = true;
    hub->startSettings().backupInterval = 1;
    hub->initLedSystem();
    // With no path set, the backup's save has to choose one itself, as the menu's Save does for a
    // project not yet named.
    session->setProjectPath(QString());
    const QString archive = getBackupDirPath() + QStringLiteral("backuped.kvpro");
    pass(kMinute - 1);
    EXPECT_FALSE(QFileInfo::exists(archive));

    pass(1);
    const QString saved = QDir::toNativeSeparators(ProjectState::defaultProjectPath());
    EXPECT_EQ(session->projectPath(), saved) << "the menu's Save names the default project";
    EXPECT_TRUE(session->isSaved());
    QFile project(saved);
    QFile backup(archive);
    ASSERT_TRUE(project.open(QIODevice::ReadOnly));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    // The archive must equal the project byte for byte, which shows that the save came before the
    // copy.
    EXPECT_EQ(backup.readAll(), project.readAll());
}

namespace {

// Keeps the periodic backup's save from running, so that the backup thread waits for it.
struct SaveHold : QObject {
    // Installed on the application, it sees events before their receivers do. A call queued from
    // another thread arrives as a MetaCall event, and returning true stops it there, so the save
    // never runs. The receiver is recognised by its class name through Qt's meta-object.
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::MetaCall || !receiver->inherits("PeriodicBackup"))
            return false;
        held = true;
        return true;
    }
    // A plain bool is enough: an application-wide filter runs on the main thread, which is also
    // the one that waits for this.
    bool held = false;
};

} // namespace

TEST_F(LedStartTest, ClosingWhileABackupWaitsForItsSaveEndsTheBackupThread)
{
#if defined(__SANITIZE_THREAD__)
    // The checking thread is let go through Qt's blocking queued call, whose
    // hand-over the sanitizer cannot see; the plain build runs this test.
    GTEST_SKIP();
#endif
    hub->startSettings().backup = true;
    hub->startSettings().backupInterval = 1;
    hub->initLedSystem();
    SaveHold hold;
    // Qt drops the filter by itself when hold is destroyed at the end of the test.
    QApplication::instance()->installEventFilter(&hold);
    // Fetched beforehand, because the checking thread must not reach through hub, which is set to
    // null below.
    BackupTimer* timer = hub->backupTimer();
    timer->checkDue();
    clock.advance(kMinute);
    std::thread checker([timer] { timer->checkDue(); });
    ASSERT_TRUE(waitUntil([&] { return hold.held; })) << "the backup asks for its save";

    // Closing comes before the join, as it is the closing that has to end the backup thread's
    // work; the join then shows that the thread really came back.
    topMainWidget::releaseInstance();
    // Tells the tear-down that the window is already gone.
    hub = nullptr;
    checker.join();
    // The save was held back, so no archive may have been written from an unsaved project.
    EXPECT_FALSE(QFileInfo::exists(getBackupDirPath() + QStringLiteral("backuped.kvpro")));
}

// The note is taken at each showing of the main window: the output is hidden at the first and
// visible at the second, so the window has to be hidden in between.
TEST_F(LedStartTest, TheMainWindowComingUpNotesWhetherTheOutputsAreHidden)
{
    hub->show();
    EXPECT_TRUE(hub->screensHidden());
    hub->hide();
    output.show();
    hub->show();
    EXPECT_FALSE(hub->screensHidden());
}

TEST_F(LedStartTest, MinimisingFromThePlayBarShowsVisibleOutputsAgain)
{
    makeScreens({{0, 0, 100, 50}});
    hub->show();
    hub->soltEditPlayerMinimize();
    EXPECT_TRUE(assistants.calls.isEmpty()) << "hidden outputs stay hidden";
    EXPECT_TRUE(hub->isMinimized());

    // Undoes the first minimising, so that the last check speaks for the second call alone.
    hub->showNormal();
    output.show();
    hub->soltEditPlayerMinimize();
    // The first call left the record empty, so this single entry comes from the second, made while
    // the output was visible.
    EXPECT_EQ(assistants.calls, QStringList{"visible 1"});
    EXPECT_FALSE(hub->screensHidden());
    EXPECT_TRUE(hub->isMinimized());
}

TEST_F(LedStartTest, TheEndOfTheScreenTestShowsTheOutputsAgain)
{
    QLocalSocket configurator;
    // The helper contains fatal assertions, which would end only the helper; the wrapper ends the
    // test as well if connecting fails.
    ASSERT_NO_FATAL_FAILURE(connectRunningConfigurator(configurator));
    configurator.write(LinkRecords::withValue(LinkRecords::kScreenTestEnded, 0));
    configurator.flush();
    // The record arrives through the event loop, so the test waits for its effect instead of
    // checking at once.
    ASSERT_TRUE(waitUntil([&] { return output.isVisible(); }));
    EXPECT_EQ(assistants.calls, QStringList{"visible 1"});
    // The main window is hidden: the screens count as hidden.
    EXPECT_TRUE(hub->screensHidden());
}

} // namespace
