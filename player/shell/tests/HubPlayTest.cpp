/*
 * Runs the main window through whole play sessions and checks what leaves it: records to the
 * configuration program, calls to the faked parts, signals, merged frames, dialogs and files.
 * Tests on the plain fixture cover play, stop, pause, music, timers and calls from playback
 * threads; the editing tests add an editor that only notes commands, and the export tests a real
 * recording window on drives given by the test. Timers are driven by advancing the manual clock
 * and then calling checkDue by hand. Calls made on another thread take effect in the window only
 * after its event loop has run, so those tests wait or process events before they look.
 */
#include "BackupServer.h"
#include "ClockTimer.h"
#include "DisplayScreenWidget.h"
#include "DriveWatch.h"
#include "Externaldisk.h"
#include "FixedDisplayList.h"
#include "FrameBlockReader.h"
#include "FrameBlockWriter.h"
#include "GlobalPlayerWidget.h"
#include "HubFixture.h"
#include "IAssistantScreens.h"
#include "IBackgroundMusic.h"
#include "IEditorCommands.h"
#include "IP7Bar.h"
#include "IPlayBar.h"
#include "IRecordWindow.h"
#include "LinkRecords.h"
#include "LocalHttpServer.h"
#include "MaterialFactory.h"
#include "MessageLog.h"
#include "PlayerBkPro.h"
#include "RecordMediaWidget.h"
#include "RecordingHost.h"
#include "WaitUntil.h"
#include "archive/DataFolder.h"
#include "archive/ProgramFolder.h"
#include "surface/DisplaySub.h"
#include "controlEditWidget.h"
#include "menuWidget.h"
#include "playback/SystemRoot.h"
#include "playback/tests/PlaybackFixture.h"
#include "runtime/ElementWalk.h"
#include "system/DisplayDeviceManager.h"
#include "topMainWidget.h"
#include "weather/WeatherDataTransfer.h"
#include "weather/WeatherItem.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QUuid>

#include <atomic>
#include <memory>
#include <thread>

#include "ConfiguredRectangles.h"
#include "video/VideoVlc.h"
#include "HubPlayFixture.h"

namespace {

// One full cycle without any working mode set: everything that play switches on is checked again
// after stop, so a state that stop forgets shows up here.
TEST_F(HubPlayTest, PlayAndStopOfAOneScreenProgramInWorkingModeZero)
{
    addScreens(1);
    addAct(screens[0], true);
    hub->allScreenPlay();
    EXPECT_TRUE(hub->isPlaying());
    EXPECT_EQ(statuses, QList<int>{StatusPlaying});
    EXPECT_EQ(playAreaWidth(), 392);
    // The record carries the screen's rectangle besides the mode, so a right mode with a wrong
    // place fails too.
    EXPECT_EQ(nextRecord(), playMode(2));
    EXPECT_TRUE(manager.isOutputStarted());
    EXPECT_TRUE(hub->playTimer()->isActive());

    hub->allScreenStop();
    EXPECT_FALSE(hub->isPlaying());
    EXPECT_EQ(nextRecord(), playMode(0));
    EXPECT_FALSE(manager.isOutputStarted());
    // The list holds the whole history, so a status sent twice fails as well as a wrong one.
    EXPECT_EQ(statuses, (QList<int>{StatusPlaying, StatusStopped}));
    EXPECT_EQ(playAreaWidth(), 800);
    EXPECT_FALSE(hub->playTimer()->isActive());
    EXPECT_TRUE(parts.calls.contains(QStringLiteral("setPlayState 0")));
}

TEST_F(HubPlayTest, PlayMergesTheFramesOverTheScreensContainer)
{
    addScreens(1);
    addAct(screens[0], true);
    // The hub, not the test, names the window the frames are merged over.
    manager.setOutputParent(nullptr);
    FixedDisplayList displays{QRect(0, 0, 1920, 1080)};
    GlobalPlayerWidget container{screenHost_, displays};
    container.show();
    container.resize(640, 320);
    hub->setGlobalPlayerWidget(&container);
    // The window system's answer to the shown window's resize comes first.
    QCoreApplication::processEvents();
    // Without a merged surface this gives an empty rectangle, so the comparison fails instead of
    // the test crashing on a null pointer.
    const auto mergedArea = [this] { return manager.mergedSurface() ? manager.mergedSurface()->rect() : QRect(); };

    hub->allScreenPlay();
    EXPECT_TRUE(manager.isOutputStarted());
    // Read between play and stop, while there is a running output to ask.
    const QRect whileShown = mergedArea();
    hub->allScreenStop();
    EXPECT_FALSE(manager.isOutputStarted());
    // The screens are hidden, and the container fitted to a new layout meanwhile.
    container.hide();
    // Qt gives a hidden widget its new size at once but holds back the resize event until it is
    // shown. The merged area therefore has to come from the size the container has at play, not
    // from its last event.
    container.resize(800, 400);
    hub->allScreenPlay();
    const QRect whileHidden = mergedArea();
    hub->allScreenStop();
    // The container is a local of this test and goes before TearDown runs, so the hub has to let
    // go of it here.
    hub->setGlobalPlayerWidget(nullptr);

    EXPECT_EQ(whileShown, QRect(0, 0, 640, 320));
    EXPECT_EQ(whileHidden, QRect(0, 0, 800, 400));
}

// Another writer holds the frame block's name (another user can make its objects
// first): each Play logs why nothing reaches the LED screens, the user is told
// once, and the Play after the name came free starts the output.
TEST_F(HubPlayTest, AnOutputThatCannotStartIsLoggedEachPlayShownOnceAndTriedAgain)
{
    addScreens(1);
    addAct(screens[0], true);
    MessageLog log;
    // Counts all failures logged so far: 1 after the first play, 2 after the second, and still 2
    // after the play that succeeds.
    const auto failuresLogged = [&] { return log.lines().filter(QStringLiteral("not published")).size(); };
    const auto warningsShown = [&] {
        // A warning may be waiting in the event loop, so the events are processed before counting.
        // Only warnings that name this test's block count, which leaves out other boxes.
        QCoreApplication::processEvents();
        return std::count_if(dialogs.shown.begin(), dialogs.shown.end(), [&](const auto& shown) {
            return shown.kind == dialogs::RecordingDialogs::Kind::Warning && shown.text.contains(blockName);
        });
    };
    {
        // Holds the name until the end of this block; its destructor frees it before the third
        // play.
        ipc::FrameBlockWriter other(blockName.toStdString());
        ASSERT_TRUE(other.open(64));
        for (int play = 1; play <= 2; ++play) {
            hub->allScreenPlay();
            // The program plays on the screens although the output did not start; the two states
            // are separate.
            EXPECT_TRUE(hub->isPlaying());
            EXPECT_FALSE(manager.isOutputStarted());
            EXPECT_EQ(failuresLogged(), play);
            EXPECT_EQ(warningsShown(), 1) << "play " << play;
            hub->allScreenStop();
        }
    }
    // Nothing is reset between the failed plays and this one, so a failure must not keep the next
    // Play from trying the output again.
    hub->allScreenPlay();
    EXPECT_TRUE(manager.isOutputStarted());
    EXPECT_EQ(failuresLogged(), 2);
    EXPECT_EQ(warningsShown(), 1);
    hub->allScreenStop();
}

// The hub does play in this mode, but neither play nor stop may send a play mode record or start
// the merged output.
TEST_F(HubPlayTest, InWorkingModeOneNoFrameGoesOut)
{
    addScreens(1);
    addAct(screens[0], true);
    setWorkingMode(1);
    hub->allScreenPlay();
    ASSERT_TRUE(hub->isPlaying());
    hub->allScreenStop();
    // One check covers both steps, as a record sent by either would be read before the brightness
    // record.
    expectNothingSent("play and stop");
    EXPECT_FALSE(manager.isOutputStarted());
}

// An act without a window has nothing to show, so play ends as a stop. Unlike a stop while already
// stopped, it does tell the status and send play mode 0.
TEST_F(HubPlayTest, AProgramWithoutContentStaysStopped)
{
    addScreens(1);
    addAct(screens[0], false);
    hub->allScreenPlay();
    EXPECT_FALSE(hub->isPlaying());
    EXPECT_EQ(statuses, QList<int>{StatusStopped});
    EXPECT_EQ(nextRecord(), playMode(0));
    EXPECT_EQ(playAreaWidth(), 800);
    EXPECT_FALSE(hub->playTimer()->isActive());
}

TEST_F(HubPlayTest, StopWhileStoppedDoesNothingAndPauseAndContinueSayNothing)
{
    addScreens(1);
    addAct(screens[0], true);
    // An empty file where a stop after a play deletes one. It must survive the stop that finds
    // nothing playing.
    QFile standIn(standInRecording());
    ASSERT_TRUE(standIn.open(QIODevice::WriteOnly));
    standIn.close();
    // Puts the window into its playing layout without starting a play. A stop that did its work by
    // mistake would widen the play area from 392 to 800.
    hub->slotChangePlayMode(ModePlaying);
    // The layout change may itself call the parts, so what was noted up to here is dropped.
    parts.calls.clear();

    hub->allScreenStop();
    hub->pauseAllActs();
    hub->continueAllActs();
    expectNothingSent("stop, pause and continue while stopped");
    EXPECT_TRUE(statuses.isEmpty());
    EXPECT_EQ(playAreaWidth(), 392) << "no layout change";
    EXPECT_TRUE(QFile::exists(standInRecording()));
    EXPECT_TRUE(parts.calls.isEmpty()) << parts.calls.join(QLatin1Char('|')).toStdString();

    // The same stop is now made after a real play, which proves that the checks above failed to
    // find a deletion because none took place.
    hub->allScreenPlay();
    EXPECT_EQ(nextRecord(), playMode(2));
    hub->allScreenStop();
    EXPECT_FALSE(QFile::exists(standInRecording())) << "a stop after a play deletes it";
}

// A material kind that survives a project file: a red picture shown for 100 s.
constexpr int kSavedSolidKind = 97;

void registerSavedSolid()
{
    // A project file names a material by its kind, and loading makes it through the registered
    // function. Colour and length come from this function rather than from the file. The cast
    // makes the lambda return the base pointer.
    registerMaterialKind(kSavedSolidKind, [] { return static_cast<Material*>(new SolidMaterial(kRed, 100000)); });
}

// Loaded screens announce themselves to the system's host, which in the player is the
// main window of the model it plays; the test's model is another, so this stands in.
class HostedRoot : public ISystemRoot {
public:
    // Remembers the root in force before it installs itself, and the destructor puts that one
    // back. It has to be a local of the test, so that the old root is in place again before the
    // main window goes.
    explicit HostedRoot(UIControlPanel* host) : host_(host), system_(systemRoot()) { setSystemRoot(this); }
    ~HostedRoot() override { setSystemRoot(system_); }
    UIControlPanel* host() override { return host_; }
    // Only the host is replaced; the configuration remains that of the root in force before.
    LedSysConfig& config() override { return system_->config(); }

private:
    UIControlPanel* host_;
    ISystemRoot* system_;
};

// Loading during a play has to clear the old program, build the new one and go on playing it, down
// to the pixels in the shared frame block.
TEST_F(HubPlayTest, OpenProjectWhilePlayingPlaysTheLoadedProgramOnTheLedHardware)
{
    registerSavedSolid();
    addScreens(1);
    // The material is added by hand, because the one addAct() would add has no registered kind and
    // could not be made again on loading.
    ActContent* window = addAct(screens[0], false)->createActContent();
    window->data().width = 200;
    window->data().height = 100;
    auto* solid = new SolidMaterial(kRed, 100000);
    solid->data().itemtype = kSavedSolidKind;
    window->addMaterial(solid);
    const QString project = QDir(home()).filePath(QStringLiteral("show.kvpro"));
    ASSERT_TRUE(hub->saveProject(project));
    hub->allScreenPlay();
    // Takes the first play's record from the stream, so that the next one read belongs to the
    // loaded program.
    ASSERT_EQ(nextRecord(), playMode(2));
    HostedRoot root(hub);

    ASSERT_TRUE(hub->loadProject(project));
    EXPECT_TRUE(hub->isPlaying());
    EXPECT_EQ(statuses.last(), StatusPlaying);
    ASSERT_EQ(manager.count(), 1);
    // screens[0] is only compared as an address here; its object went when the program was
    // cleared.
    EXPECT_NE(manager.at(0), screens[0]) << "the program was cleared and loaded anew";
    const QByteArray record = nextRecord();
    // Only the first three bytes are compared, which leaves out the rectangle of the loaded
    // screen.
    EXPECT_EQ(record.left(3), LinkRecords::withValue(LinkRecords::kPlayMode, 2).left(3)) << "0x1F with 2";
    ASSERT_TRUE(manager.isOutputStarted());

    // Opens the block by the name the manager writes to, so the frame is checked from the reading
    // side, as another program would see it.
    ipc::FrameBlockReader reader(blockName.toStdString());
    ASSERT_TRUE(reader.open());
    // Gives the engine time to draw the loaded material and merge a frame before one is read.
    engine.advance(200);
    ipc::FrameBitmap bitmap;
    std::vector<unsigned char> pixels;
    ASSERT_TRUE(reader.readFrame(bitmap, pixels, hangDeadlineMs()));
    // QImage does not copy the buffer, so pixels has to outlive it. The row length is passed on
    // because rows may be longer than the width needs.
    const QImage frame(pixels.data(), bitmap.width, bitmap.height, bitmap.widthBytes, QImage::Format_RGB32);
    // The mask drops the top byte, which is 0xFF in pixels read from this format, while kRed has
    // only the colour.
    EXPECT_EQ(frame.pixel(10, 50) & 0xFFFFFF, kRed);

    hub->pauseAllActs();
    EXPECT_EQ(statuses.last(), StatusPaused) << "pause is no longer refused";
}

// Screens keep their names through a save and an open of the project: the screens
// themselves, their views and the file saved again.
TEST_F(HubPlayTest, EveryScreenKeepsItsNameThroughSaveAndOpen)
{
    addScreens(2);
    const std::string names[] = {"Hall", "Gate"};
    for (int i = 0; i < 2; ++i) {
        // Names, ids 1 and 2 and starts 0 and 200 differ for each screen, so two screens swapped
        // or merged by loading would be noticed.
        screens[i]->data().name = names[i];
        screens[i]->data().screenId = i + 1;
        screens[i]->data().screenStartX = 200 * i;
    }
    const QString project = QDir(home()).filePath(QStringLiteral("show.kvpro"));
    ASSERT_TRUE(hub->saveProject(project));
    HostedRoot root(hub);

    ASSERT_TRUE(hub->loadProject(project));
    ASSERT_EQ(manager.count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(manager.at(i)->data().name, names[i]) << i;
        ASSERT_GT(hub->screenWidgetList()->size(), i);
        // Counts from the end of the list: with 2 views the indexes are 0 and 1, with 4 they are 2
        // and 3. The loaded screens' views are found whether or not older ones still stand before
        // them.
        EXPECT_EQ(hub->screenWidgetList()->at(hub->screenWidgetList()->size() - 2 + i)->name(),
                  QString::fromStdString(names[i])) << i;
    }
    const QString again = QDir(home()).filePath(QStringLiteral("again.kvpro"));
    // Saved from the loaded model and not from the first one, so a name lost on loading would be
    // missing from this file.
    ASSERT_TRUE(hub->saveProject(again));
    QFile file(again);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_TRUE(saved.contains("Hall"));
    EXPECT_TRUE(saved.contains("Gate"));
}

// While a screen plays, its view shows the screen's pictures over its background
// picture; once it stops, by the play bar or at the end of the editor's preview,
// the background picture shows again.
TEST_F(HubPlayTest, AStoppedScreenShowsItsBackgroundPictureAgain)
{
    addScreens(1);
    Act* act = addAct(screens[0], true);
    DisplayScreenWidget* view = hub->screenWidgetList()->first();
    // The fixture's screens draw into recording sinks; with the view's own sink attached, the
    // played frames reach the widget that is grabbed below.
    screens[0]->attachWindow(view->frameSink());
    QImage blue(200, 100, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    const QString picture = QDir(home()).filePath(QStringLiteral("blue.png"));
    ASSERT_TRUE(blue.save(picture));
    view->setBackgroundPixmap(picture);
    const auto shown = [view] {
        // Delivers what frames and stops have queued for the view, then renders the widget itself,
        // so the pixel is what a user would see.
        QCoreApplication::processEvents();
        // Clear of the view's labels.
        return view->grab().toImage().pixel(100, 25) & 0xFFFFFF;
    };
    // The starting state is checked first: without a visible background, blue after a stop would
    // prove nothing.
    ASSERT_EQ(shown(), 0x0000FFu);

    hub->allScreenPlay();
    engine.advance(200);
    EXPECT_EQ(shown(), kRed);
    hub->allScreenStop();
    EXPECT_EQ(shown(), 0x0000FFu) << "after Stop";

    // The preview goes round the hub's play: the editor's state is set, the screen plays the act
    // directly, and both are undone afterwards, the screen first.
    hub->setEditorPlayState(true, true, false);
    screens[0]->play(act, true);
    engine.advance(200);
    EXPECT_EQ(shown(), kRed);
    screens[0]->stopPlay();
    hub->setEditorPlayState(false, false, false);
    EXPECT_EQ(shown(), 0x0000FFu) << "after the editor's preview";

    // The editor previews a window, then the operator clicks the act in the program
    // tree: the editor stops the screen's acts, and nothing tells the play state.
    act->data().type = GlobalPlayerWidget::Episodes;
    controlEditWidget* editor = hub->editWidget();
    // Fills the tree from the present acts, so that the act has a node to look for.
    editor->slotRefershTree();
    auto* tree = editor->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    QTreeWidgetItem* actNode = nullptr;
    // The iterator walks nested nodes too and ends on null. The act's node is the one whose user
    // data holds the uid that addAct() gave it.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == QString::fromStdString(act->data().uid))
            actNode = *it;
    }
    ASSERT_TRUE(actNode);
    ActContent* window = act->at(0);
    // Started on the window itself, without setEditorPlayState, so no change of the play state can
    // bring the background back afterwards.
    window->playMaterial(nullptr, 2);
    engine.advance(200);
    EXPECT_EQ(shown(), kRed);
    editor->slotClickedNode(actNode, 0);
    // The stop is carried out as the engine runs, so it gets some time before the screen is asked.
    engine.advance(100);
    EXPECT_FALSE(screens[0]->isPlaying());
    EXPECT_EQ(shown(), 0x0000FFu) << "after a click on the act";
}

// The weather materials of the program at start, of one opened later and of one
// added since the last play all get their sinks, their icons and the size of their
// window, also one the editor attached first; one attached already keeps its sinks
// and takes the size its window has now.
TEST_F(HubPlayTest, EveryPlayAttachesTheWeatherMaterialsThatHaveNoneYet)
{
    LocalHttpServer service;
    WeatherWebClient& client = WeatherDataTransfer::instance()->webClient();
    // The weather client is shared by the whole application. Its own service is kept and put back
    // after the last load, while the local server answers in between and the test needs no
    // network.
    const WeatherService standard = client.service();
    client.setService({"127.0.0.1", service.port(), 2000});
    addScreens(1);
    addAct(screens[0], true);
    Act* forecast = addAct(screens[0], false);
    // Adds a window of the given size to the forecast act. The sizes 120 x 60 and 90 x 30 differ,
    // so a size taken from the wrong window shows.
    const auto weatherWindow = [&](int width, int height) {
        ActContent* window = forecast->createActContent();
        window->data().width = width;
        window->data().height = height;
        return window;
    };
    const auto newWeather = [](ActContent* window) {
        auto* item = new WeatherItem;
        item->data().itemtype = 28;
        window->addMaterial(item);
        return item;
    };
    ActContent* window = weatherWindow(120, 60);
    WeatherItem* weather = newWeather(window);
    // One in a window of its own, attached first by the editor's weather page.
    WeatherItem* clicked = newWeather(weatherWindow(90, 30));
    // This material has its sinks before the first play. A play that simply skipped attached
    // materials would leave it without the size of its window.
    WeatherDataTransfer::instance()->attachItem(clicked);
    hub->editWidget()->setCurrentAct(forecast);

    hub->allScreenPlay();
    EXPECT_NE(weather->sinks().forecast, nullptr) << "the start-up play";
    for (WeatherItem* item : {weather, clicked})
        EXPECT_EQ(item->iconFolder(), getAppDirPath().toStdString());
    EXPECT_EQ(weather->data().drawWidth, 120);
    EXPECT_EQ(weather->data().drawHeight, 60);
    EXPECT_EQ(clicked->data().drawWidth, 90) << "the size of its own window";
    EXPECT_EQ(clicked->data().drawHeight, 30);

    // From here on a play no longer counts as the start-up play, so the second way to the weather
    // materials is tested.
    hub->setSystemStarted(true);
    // Widens the window from 120 to 200. The material added now and the one attached earlier both
    // have to draw at 200, while the height stays 60.
    window->data().width = 200;
    WeatherItem* added = newWeather(window);
    hub->allScreenPlay();
    EXPECT_NE(added->sinks().forecast, nullptr) << "a later play";
    EXPECT_EQ(added->data().drawWidth, 200);
    EXPECT_EQ(weather->data().drawWidth, 200) << "its window resized since the last play";
    EXPECT_EQ(weather->data().drawHeight, 60);
    // Equal sinks also show that the new material shares those of the one attached at start.
    EXPECT_EQ(weather->sinks().forecast, added->sinks().forecast) << "its sinks kept";

    const QString project = QDir(home()).filePath(QStringLiteral("forecast.kvpro"));
    ASSERT_TRUE(hub->saveProject(project));
    HostedRoot root(hub);
    ASSERT_TRUE(hub->loadProject(project));
    client.setService(standard);
    // Guards the loop below, which would pass without checking anything if loading lost the
    // materials. Three are expected: two from the start and the one added later.
    int loaded = 0;
    for (Act* act : childrenOf<Act>(*manager.at(0))) {
        for (ActContent* shown : childrenOf<ActContent>(*act)) {
            for (Material* material : childrenOf<Material>(*shown)) {
                if (auto* opened = dynamic_cast<WeatherItem*>(material)) {
                    EXPECT_NE(opened->sinks().forecast, nullptr) << "after Open Project";
                    ++loaded;
                }
            }
        }
    }
    EXPECT_EQ(loaded, 3);
}

TEST_F(HubPlayTest, PlayPutsTheMainWindowBesideTheOutputWindow)
{
    addScreens(1);
    addAct(screens[0], true);
    hub->setFixedSize(300, 200);
    // A height of 120 puts the main window 60 below the output's top edge.
    output.setGeometry(0, 0, 240, 120);
    hub->move(500, 400);
    hub->allScreenPlay();
    ASSERT_TRUE(hub->isPlaying());
    // Right of the output window, at half its height.
    const QRect beside = output.geometry();
    // The right edge of a QRect is its last column: for x 0 and width 240 that is 239, so the
    // first free column is right() + 1, here 240. The geometry is read after the play because the
    // window system may have moved the output.
    EXPECT_EQ(hub->pos(), QPoint(beside.right() + 1, beside.top() + 60));
}

// Notes where the watched widget stands each time it is painted.
struct PaintPlaces : QObject {
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // Takes the geometry at the moment of painting, as it may be another one later. Returning
        // false lets the widget paint as usual.
        if (event->type() == QEvent::Paint)
            places << static_cast<QWidget*>(receiver)->geometry();
        return false;
    }
    QList<QRect> places;
};

// A bar painted before its layout placed it shows a moment where it does not stay,
// and a click there goes past its buttons.
TEST_F(HubPlayTest, ThePlayBarIsPaintedOnlyWhereItsLayoutPutsIt)
{
    addScreens(1);
    addAct(screens[0], true);
    // The first paints of the window are done before the filter is installed, so only those caused
    // by play and stop are noted.
    hub->show();
    QCoreApplication::processEvents();
    auto* bar = hub->findChild<QWidget*>(QStringLiteral("widget_play"));
    PaintPlaces painted;
    bar->installEventFilter(&painted);
    for (const bool play : {true, false}) {
        SCOPED_TRACE(play ? "play" : "stop");
        painted.places.clear();
        if (play)
            hub->allScreenPlay();
        else
            hub->allScreenStop();
        // At least one paint must have come, or the loop below would have nothing to check and
        // pass.
        ASSERT_TRUE(waitUntil([&] { return !painted.places.isEmpty(); }));
        QCoreApplication::processEvents();
        // Every noted place is compared with the final one, so a single early paint at the old
        // place fails even if the bar ends up right.
        for (const QRect& place : painted.places)
            EXPECT_EQ(place, bar->geometry()) << "painted at " << place.x() << "," << place.y() << " "
                                              << place.width() << "x" << place.height();
    }
}

TEST_F(HubPlayTest, PlayAndStopForgetAGrabOfAWindowOnTheViews)
{
    addScreens(1);
    Act* act = addAct(screens[0], true);
    DisplayScreenWidget* view = hub->screenWidgetList()->first();
    ActContent* window = childrenOf<ActContent>(*act).front();
    // The window fills the whole 200 x 100 view, so a press at its middle grabs it.
    view->addActContent(window);
    view->setWindowsShown(true);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    ASSERT_TRUE(view->isDragging());
    hub->allScreenPlay();
    EXPECT_FALSE(view->isDragging());

    // Set again so that the second grab does not depend on what play did to the shown windows.
    view->setWindowsShown(true);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    ASSERT_TRUE(view->isDragging());
    hub->allScreenStop();
    // Stop is checked by itself with a fresh grab, as the one before was already gone after play.
    EXPECT_FALSE(view->isDragging());
}

TEST_F(HubPlayTest, TopmostTakesEffectOnTheOutputWindowAtOnce)
{
    addScreens(1);
    // Qt hides a visible window when its flags change, so the hub has to show the output again for
    // the setting to take effect at once.
    hub->setScreenTopMost(true);
    EXPECT_TRUE(output.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(output.isVisible());

    // The opposite case: with the screens hidden on purpose, showing the window again after the
    // change of flags would be wrong.
    hub->hideAllScreen();
    hub->setScreenTopMost(false);
    EXPECT_FALSE(output.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(output.isVisible()) << "hidden screens stay hidden";
}

// The program editor is made with the main window, under this test's home.
TEST_F(HubPlayTest, TheEditorsGifAndFlashChoosersStartInTheMoviesFoldersDataFolder)
{
    addScreens(1);
    Act* act = addAct(screens[0], true);
    controlEditWidget* editor = hub->editWidget();
    // Recording dialogs replace the file choosers: they note the folder they were opened in and do
    // not wait for a user.
    editor->setDialogs(dialogs);
    editor->setCurrentAct(act);
    editor->setCurrentWindow(childrenOf<ActContent>(*act).front());
    // The last of the standard folders is the one expected. An empty list would make last()
    // invalid, so that is ruled out first.
    const QStringList movies = QStandardPaths::standardLocations(QStandardPaths::MoviesLocation);
    ASSERT_FALSE(movies.isEmpty());
    const QString folder = QDir::toNativeSeparators(movies.last() + QStringLiteral("/KVLEDDataV5/"));
    // Boxes shown before this point stay in the list, so the two choosers are found by counting
    // from here.
    const int before = dialogs.shown.size();
    editor->slotAddGif();
    editor->slotAddFlashFile();
    ASSERT_EQ(dialogs.shown.size(), before + 2);
    EXPECT_EQ(dialogs.shown[before].text, folder);
    EXPECT_EQ(dialogs.shown[before + 1].text, folder);
}

TEST_F(HubPlayTest, OneMonitorDropsARememberedPositionAtItsEdge)
{
    addScreens(1);
    addAct(screens[0], true);
    // Starts away from the corner, so that standing at 0, 0 afterwards is the work of the play.
    output.move(300, 300);
    // On the 1920 x 1080 monitor x 1915 leaves only 5 pixels of the window visible, so the
    // position is given up for 0, 0.
    hub->setHomePos(QPoint(1915, 5));
    hub->allScreenPlay();
    EXPECT_EQ(output.pos(), QPoint(0, 0));
    EXPECT_EQ(hub->homePos(), QPoint(0, 0));

    hub->allScreenStop();
    // Here 20 pixels remain in each direction (1920 - 1900 and 1080 - 1060), which is enough to
    // keep the position.
    hub->setHomePos(QPoint(1900, 1060));
    hub->allScreenPlay();
    EXPECT_EQ(output.pos(), QPoint(1900, 1060)) << "within the margin";
}

// The first screen's start is where its picture stands on the desktop: a screen
// moved there plays there, and stays there when stopped.
TEST_F(HubPlayTest, AMovedScreenPlaysWhereItWasMoved)
{
    addScreens(1);
    addAct(screens[0], true);
    hub->setSystemStarted(true);
    ConfiguredRectangles rectangles;
    // One screen of 200 x 100 placed at 300, 200, handed over as if it came from the
    // configuration.
    QList<ColorLedScreen*> moved = rectangles({{300, 200, 200, 100}});
    hub->modifyScreens(1, &moved);
    // Compares the area inside the frame, while pos() further down includes the frame of a test
    // window.
    ASSERT_EQ(output.geometry().topLeft(), QPoint(300, 200));

    // Moved as a whole from here on (the player's output window has no frame, the test's has).
    hub->allScreenPlay();
    ASSERT_TRUE(hub->isPlaying());
    EXPECT_EQ(output.pos(), QPoint(300, 200));
    hub->allScreenStop();
    EXPECT_EQ(output.pos(), QPoint(300, 200));
}

TEST_F(HubPlayTest, WorkingModeOneWithTwoMonitorsPlaysOnTheSecondAndComesBack)
{
    addScreens(1);
    addAct(screens[0], true);
    // The second monitor begins where the first ends, at x 1920, which is why the output is
    // expected at 1920, 0.
    hub->setOutputWindow(&output, {{0, true, 0, 0, 1920, 1080}, {1, false, 1920, 0, 1280, 1024}});
    setWorkingMode(1);
    output.move(100, 50);
    parts.calls.clear();

    hub->allScreenPlay();
    EXPECT_EQ(output.pos(), QPoint(1920, 0));
    // The place before the play is remembered as the home position, and stop brings the output
    // back from there.
    EXPECT_EQ(hub->homePos(), QPoint(100, 50));
    EXPECT_TRUE(parts.calls.contains(QStringLiteral("moveAssistants 1920 0")));

    hub->allScreenStop();
    EXPECT_EQ(output.pos(), QPoint(100, 50));
    // The assistant screens are told of both moves, so they follow the output there and back.
    EXPECT_TRUE(parts.calls.contains(QStringLiteral("moveAssistants 100 50")));
}

TEST_F(HubPlayTest, NextActOnThreeScreensKeepsTheThirdScreensMusic)
{
    addScreens(3);
    for (int n = 0; n < 3; ++n) {
        // Each file name holds the screen's number, so the list left in the player tells which
        // screen set it.
        addAct(screens[n], true, {QStringLiteral("first%1.mp3").arg(n)});
        addAct(screens[n], true, {QStringLiteral("second%1.mp3").arg(n)});
    }
    hub->allScreenPlay();
    ASSERT_TRUE(hub->isPlaying());
    // There is one music player for all screens, so of three lists only the last one set remains,
    // that of the third screen.
    EXPECT_EQ(parts.musicList, QStringList{QStringLiteral("first2.mp3")});

    hub->playNextAct();
    for (DisplayDevice* screen : screens)
        EXPECT_EQ(screen->currentAct(), TimedActChoice::actsOf(screen)[1]);
    EXPECT_EQ(parts.musicList, QStringList{QStringLiteral("second2.mp3")});
    EXPECT_EQ(hub->editWidget()->currentAct(), screens[2]->currentAct());
    // A step by hand sets the music at once; it does not leave it to the next play tick as the end
    // of a program does.
    EXPECT_FALSE(hub->actMusicPending());

    parts.calls.clear();
    // Removing everything ends the play and releases the assistants but lets the music run, so it
    // must not take the same way as an ordinary stop.
    hub->slotRemoveAll();
    EXPECT_FALSE(hub->isPlaying());
    EXPECT_FALSE(parts.calls.contains(QStringLiteral("stop"))) << "the music plays on";
    EXPECT_TRUE(parts.trackPlays);
    EXPECT_TRUE(parts.calls.contains(QStringLiteral("release")));
    // The program is cleared with its screens and their views.
    EXPECT_EQ(manager.count(), 0);
    EXPECT_TRUE(hub->screenWidgetList()->isEmpty());
    // The pointers dangle after the clearing, so they are dropped before anything can use them.
    screens.clear();
}

TEST_F(HubPlayTest, OnlyTheStartUpPlayShowsTheHotKeyPopUp)
{
    addScreens(1);
    addAct(screens[0], true);
    int shown = 0;
    QObject::connect(hub, &topMainWidget::signalShowHotkeysAwoke, [&] { ++shown; });
    hub->allScreenPlay();
    EXPECT_EQ(shown, 1);
    // The only difference between the two plays is this flag, so it alone decides whether the
    // signal is sent.
    hub->setSystemStarted(true);
    hub->allScreenPlay();
    EXPECT_EQ(shown, 1);
}

TEST_F(HubPlayTest, CheckSendModeFollowsThePlayState)
{
    addScreens(1);
    addAct(screens[0], true);
    // Output running while the hub is stopped: a mismatch made on purpose, which the check has to
    // settle by stopping the output.
    ASSERT_EQ(manager.startOutput(), 0);
    hub->slotCheckSendMode();
    EXPECT_EQ(nextRecord(), playMode(0));
    EXPECT_FALSE(manager.isOutputStarted());

    hub->allScreenPlay();
    ASSERT_EQ(nextRecord(), playMode(2));
    // The mismatch the other way round: playing, but the output is off, so the check starts it
    // again.
    manager.stopOutput();
    hub->slotCheckSendMode();
    EXPECT_EQ(nextRecord(), playMode(2));
    EXPECT_TRUE(manager.isOutputStarted());

    // The hub still plays, yet in this mode the check stops the output and sends no record.
    setWorkingMode(1);
    hub->slotCheckSendMode();
    EXPECT_FALSE(manager.isOutputStarted());
    expectNothingSent("working mode 1");
}

TEST_F(HubPlayTest, TimedCommandsFromAPlaybackThread)
{
    QString project;
    QObject::connect(hub, &topMainWidget::resetProject, [&](const QString& path) { project = path; });
    // Joining blocks the window's thread until the command returns, so a command that waited for
    // that thread would hang. The task is gone after the call, so whatever is used later has to be
    // taken from it beforehand.
    const auto runFromThread = [this](int type, int value, const QString& path) {
        timingtask_data task;
        task.extend_data.endMode = type;
        task.extend_data.brightValue = value;
        task.extend_data.proFilePath = path;
        std::thread playback([&] { hub->runTimedCommand(&task); });
        playback.join();
    };
    // The end mode selects the command: 6 and 7 switch the power on and off, 9 sends the
    // brightness, here 42, and 8 asks for another project.
    runFromThread(6, 0, {});
    EXPECT_EQ(nextRecord(), LinkRecords::devicePower(1));
    runFromThread(7, 0, {});
    EXPECT_EQ(nextRecord(), LinkRecords::devicePower(0));
    runFromThread(9, 42, {});
    EXPECT_EQ(nextRecord(), LinkRecords::withValue(LinkRecords::kBrightness, 42));
    runFromThread(8, 0, QStringLiteral("/projects/next.kvpro"));
    // The request for a project reaches the window's thread through its event loop, so it comes
    // some time after the thread has ended.
    ASSERT_TRUE(waitUntil([&] { return !project.isEmpty(); }));
    EXPECT_EQ(project, QStringLiteral("/projects/next.kvpro"));

    // While the configuration program holds its presence key, both types leave it alone: no record
    // goes out and the link stays up.
    runFromThread(5, 3, {});
    runFromThread(10, 3, {});
    expectNothingSent("types 5 and 10 while the configuration program runs");
    EXPECT_EQ(configurator.state(), QLocalSocket::ConnectedState);

    // Gone: its presence key is free. A type 10 starts it again, dropping the old link.
    configuratorKey_.unlock();
    // The same command as above now finds the key free. The fall of the old link is what the test
    // can see of the new start.
    runFromThread(10, 3, {});
    EXPECT_TRUE(waitUntil([&] { return configurator.state() == QLocalSocket::UnconnectedState; }));
}

// The play log is written on the engine's thread: a write that failed there is said
// by the window's thread, never by a box of the engine's.
TEST_F(HubPlayTest, APlayLogNotWrittenOnThePlaybackThreadIsSaidByTheWindow)
{
    const int before = dialogs.shown.size();
    const QString path = QStringLiteral("/logs/REC_20261216001500.log");
    std::thread playback([&] { hub->playLogNotWritten(path, QStringLiteral("No space left on device")); });
    // No events run before the next check, so a box found there could only have come from the
    // other thread.
    playback.join();
    EXPECT_EQ(dialogs.shown.size(), before) << "said on the engine's thread";
    ASSERT_TRUE(waitUntil([&] { return dialogs.shown.size() == before + 1; }));
    EXPECT_EQ(dialogs.shown[before].kind, dialogs::RecordingDialogs::Kind::Warning);
    EXPECT_TRUE(dialogs.shown[before].text.contains(path)) << dialogs.shown[before].text.toStdString();
    // The box has to give the path and the reason together, as the user learns of the failure only
    // here.
    EXPECT_TRUE(dialogs.shown[before].text.contains(QStringLiteral("No space left on device")));
}

TEST_F(HubPlayTest, ActCallBacksFromAPlaybackThreadReachTheMusicAndTheEditor)
{
    addScreens(1);
    Act* first = addAct(screens[0], true, {QStringLiteral("first.mp3")});
    Act* second = addAct(screens[0], true, {QStringLiteral("second.mp3")});
    hub->allScreenPlay();
    ASSERT_EQ(parts.musicList, QStringList{QStringLiteral("first.mp3")});

    // Reports from a foreign thread, as the engine does. The music may only be changed afterwards,
    // on the window's thread, hence the wait.
    std::thread started([&] { hub->actPlayStateChanged(second, true); });
    started.join();
    EXPECT_TRUE(waitUntil([&] { return parts.musicList == QStringList{QStringLiteral("second.mp3")}; }));

    std::atomic<Act*> next{nullptr};
    // The answer comes back at once on the asking thread, while the editor's selection follows
    // later. After the second of two acts the choice goes round to the first.
    std::thread asking([&] { next = hub->chooseNextAct(screens[0], second); });
    asking.join();
    EXPECT_EQ(next.load(), first);
    EXPECT_TRUE(waitUntil([&] { return hub->editWidget()->currentAct() == first; }));
    // The selection only marks the music as pending, so the list still holds the second act's file
    // until a play tick.
    EXPECT_TRUE(hub->actMusicPending());

    // The next play tick applies the editor's act's music.
    clock.advance(1000);
    hub->playTimer()->checkDue();
    EXPECT_FALSE(hub->actMusicPending());
    EXPECT_EQ(parts.musicList, QStringList{QStringLiteral("first.mp3")});

    screens[0]->removeAct(second);
    // With one act left, it follows itself. The editor already has it selected, so no music
    // becomes pending.
    EXPECT_EQ(hub->chooseNextAct(screens[0], first), first);
    QCoreApplication::processEvents();
    EXPECT_FALSE(hub->actMusicPending()) << "the same act selects nothing";
}

// The playback thread that asks never waits for the GUI thread (which here waits for
// it), and the editor does not select an act that went before the GUI thread got to it.
TEST_F(HubPlayTest, TheAskingThreadNeverWaitsAndAnActThatWentIsNotSelected)
{
    addScreens(1);
    Act* first = addAct(screens[0], true);
    Act* second = addAct(screens[0], true);
    // Selects the first act beforehand, so that a selection of the removed one would be seen as a
    // change.
    hub->editWidget()->setCurrentAct(first);
    std::atomic<Act*> next{nullptr};
    std::thread asking([&] { next = hub->chooseNextAct(screens[0], first); });
    asking.join();
    EXPECT_EQ(next.load(), second);

    // The selection of this act still waits in the event loop. When it is handled, the act must be
    // found gone and its pointer not used.
    screens[0]->removeAct(second);
    QCoreApplication::processEvents();
    EXPECT_EQ(hub->editWidget()->currentAct(), first);
    EXPECT_FALSE(hub->actMusicPending());
}

// A program that ends by itself: the screen plays the next one, the program tree
// selects it and the next play tick plays its music.
TEST_F(HubPlayTest, WhenAProgramEndsTheEditorSelectsTheNextAndItsMusicFollows)
{
    addScreens(1);
    // An act that ends reports to the host of the system, which has to be this hub for the editor
    // to hear of it.
    HostedRoot root(hub);
    Act* acts[2] = {};
    const char* music[2] = {"first.mp3", "second.mp3"};
    for (int i = 0; i < 2; ++i) {
        acts[i] = addAct(screens[0], false, {QLatin1String(music[i])});
        ActContent* window = acts[i]->createActContent();
        window->data().width = 200;
        window->data().height = 100;
        // Each act lasts 300 ms, red first and then green, so the first ends within the 400 ms the
        // loop below allows.
        window->addMaterial(new SolidMaterial(i == 0 ? kRed : kGreen, 300));
    }
    hub->allScreenPlay();
    ASSERT_EQ(screens[0]->currentAct(), acts[0]);
    ASSERT_EQ(parts.musicList, QStringList{QStringLiteral("first.mp3")});

    // Goes in steps of 10 ms and stops at the change, so the second act has hardly run when it is
    // checked. The limit of 400 ms keeps a missing change from looping for ever.
    for (int ms = 0; ms < 400 && screens[0]->currentAct() == acts[0]; ms += 10)
        engine.advance(10);
    EXPECT_EQ(screens[0]->currentAct(), acts[1]);
    QCoreApplication::processEvents();
    EXPECT_EQ(hub->editWidget()->currentAct(), acts[1]);
    EXPECT_TRUE(hub->actMusicPending());
    clock.advance(1000);
    // The manual clock has moved by a second, which makes the play tick due, and the pending music
    // is applied in it.
    hub->playTimer()->checkDue();
    EXPECT_EQ(parts.musicList, QStringList{QStringLiteral("second.mp3")});
}

TEST_F(HubPlayTest, ARecorderThatStopsByItselfEndsThePollOnce)
{
    addScreens(1);
    addAct(screens[0], true);
    // Makes the faked record window say that a play records, so allScreenPlay starts the
    // recorder's poll.
    parts.records = true;
    int stops = 0;
    QObject::connect(hub, &topMainWidget::signalScreenStopRecord, [&] { ++stops; });
    hub->allScreenPlay();
    ASSERT_TRUE(hub->recordPollTimer()->isActive());

    // The recorder stops between two ticks, at 400 ms. With the next 600 ms the poll is due at
    // 1000 ms and notices it there, on the window's thread.
    clock.advance(400);
    std::thread recorder([this] { hub->recordingStopped(); });
    recorder.join();
    clock.advance(600);
    hub->recordPollTimer()->checkDue();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(hub->recordPollTimer()->isActive());
    EXPECT_TRUE(parts.calls.contains(QStringLiteral("beginRecord 0")));

    // Several periods later the poll must stay silent, as it was ended with the first notice.
    clock.advance(5000);
    hub->recordPollTimer()->checkDue();
    EXPECT_EQ(stops, 1);
}

TEST_F(HubPlayTest, PlayTimeCountsWhilePlayingAndHoldsWhilePaused)
{
    addScreens(1);
    addAct(screens[0], true);
    QStringList texts;
    QObject::connect(hub, &topMainWidget::updataLCDTime, [&](const QString& text) { texts << text; });
    hub->allScreenPlay();
    ASSERT_TRUE(hub->lcdTimer() && hub->lcdTimer()->isActive());
    // One tick for each second advanced, so each text is sent once and none is skipped.
    for (int second = 0; second < 2; ++second) {
        clock.advance(1000);
        hub->lcdTimer()->checkDue();
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("00:00:01"), QStringLiteral("00:00:02")}));

    hub->pauseAllActs();
    EXPECT_EQ(statuses.last(), StatusPaused);
    // Five seconds pass in pause, and the shown time must not take them in, neither now nor after
    // continuing.
    clock.advance(5000);
    hub->lcdTimer()->checkDue();
    EXPECT_EQ(hub->lcdText(), QStringLiteral("00:00:02")) << "holds while paused";

    hub->continueAllActs();
    EXPECT_EQ(statuses.last(), StatusPlaying);
    clock.advance(1000);
    hub->lcdTimer()->checkDue();
    EXPECT_EQ(hub->lcdText(), QStringLiteral("00:00:01")) << "continue starts from zero";

    // Sets the shown time to start from. One more second carries through both places: 00:59:59
    // becomes 01:00:00.
    hub->freezeFrameTimer(QStringLiteral("00:59:59"));
    hub->updateLCDTime();
    EXPECT_EQ(hub->lcdText(), QStringLiteral("01:00:00"));
    hub->freezeFrameTimer(QStringLiteral("00:00:00"));
    hub->updateLCDTime();
    EXPECT_EQ(hub->lcdText(), QStringLiteral("00:00:01"));

    hub->allScreenStop();
    EXPECT_FALSE(hub->lcdTimer()->isActive());
}

TEST_F(HubPlayTest, TheCurrentScreenPlaysAndStopsAloneAmongSeveral)
{
    addScreens(2);
    // Screens without acts count as not playable; the answer changes only once an act with content
    // is there.
    EXPECT_FALSE(hub->currentScreenHasPlayableAct());
    addAct(screens[0], true);
    addAct(screens[1], true);
    EXPECT_TRUE(hub->currentScreenHasPlayableAct());

    hub->playCurrentScreen();
    EXPECT_TRUE(screens[0]->isPlaying());
    EXPECT_TRUE(screens[0]->playsProgram()) << "a play for the audience, logged as one";
    EXPECT_FALSE(screens[1]->isPlaying());
    // Playing one screen of several goes past the hub's play state, so no status is told and no
    // record is sent, neither at its start nor at its stop.
    EXPECT_FALSE(hub->isPlaying()) << "one screen does not change the play state";
    hub->stopCurrentScreen();
    EXPECT_FALSE(screens[0]->isPlaying());
    EXPECT_FALSE(screens[0]->playsProgram());
    expectNothingSent("one screen of several");
    EXPECT_TRUE(statuses.isEmpty());
}

TEST_F(HubPlayTest, APreviewStopsLikeAPlayAndIsPausedLikeOne)
{
    addScreens(1);
    addAct(screens[0], true);
    // Sets the state a preview has without playing, which shows that pause, continue and stop
    // accept a preview as well as a play.
    hub->setPreviewState(true, true);
    hub->pauseAllActs();
    hub->continueAllActs();
    EXPECT_EQ(statuses, (QList<int>{StatusPaused, StatusPlaying}));
    hub->allScreenStop();
    EXPECT_EQ(statuses.last(), StatusStopped);
    EXPECT_FALSE(hub->isPreviewing());
    // Pause and continue sent nothing, so the first record to arrive is that of the stop.
    EXPECT_EQ(nextRecord(), playMode(0));
}

TEST_F(HubPlayTest, VideosReportTheirProgressOnlyWhileTheEditorCanShowIt)
{
    addScreens(1);
    addAct(screens[0], true);
    // The switch is static and holds for all videos, so its resting state is checked before
    // anything plays.
    EXPECT_TRUE(VideoVlc::reportsProgress());
    hub->allScreenPlay();
    EXPECT_FALSE(VideoVlc::reportsProgress());
    hub->allScreenStop();
    EXPECT_TRUE(VideoVlc::reportsProgress());
    // A preview switches the reports off just like a play, and its end switches them on again.
    hub->setPreviewState(true, true);
    EXPECT_FALSE(VideoVlc::reportsProgress());
    hub->setPreviewState(false, false);
    EXPECT_TRUE(VideoVlc::reportsProgress());
}

TEST_F(HubPlayTest, TheOutputsHideAndShowWithTheP7BarsLabel)
{
    addScreens(1);
    addAct(screens[0], true);
    hub->allScreenPlay();
    // Reads the play's record now, as expectNothingSent() below needs an empty stream.
    ASSERT_EQ(nextRecord(), playMode(2));
    ASSERT_TRUE(output.isVisible());
    parts.calls.clear();

    hub->hideAllScreen();
    EXPECT_FALSE(output.isVisible());
    EXPECT_TRUE(hub->screensHidden());
    hub->allScreenVisible();
    EXPECT_TRUE(output.isVisible());
    EXPECT_FALSE(hub->screensHidden());
    // Order and number count here: for each change the bar's button text comes first, then the
    // assistants, and nothing else is called.
    EXPECT_EQ(parts.calls, (QStringList{QStringLiteral("setScreenButtonText 0"),
                                        QStringLiteral("setAssistantsVisible 0"),
                                        QStringLiteral("setScreenButtonText 1"),
                                        QStringLiteral("setAssistantsVisible 1")}));
    // The call works as a toggle: it showed the hidden outputs above, and now that they are
    // visible it hides them.
    hub->allScreenVisible();
    expectNothingSent("showing and hiding");
    EXPECT_FALSE(output.isVisible());

    hub->allScreenPlay();
    EXPECT_FALSE(output.isVisible()) << "play keeps the outputs hidden";
}

TEST_F(HubPlayTest, ATopActsMusicKeepsOtherActsFromChangingTheMusic)
{
    addScreens(1);
    Act* top = screens[0]->createAct(true);
    // Marked as global, this act's music rules over that of ordinary acts for as long as the
    // program plays.
    top->data().bGlobal = true;
    top->data().uid = "top";
    top->data().imgList.push_back("top.mp3");
    ActContent* window = top->createActContent();
    window->addMaterial(new SolidMaterial(kRed, 100000));
    Act* ordinary = addAct(screens[0], true, {QStringLiteral("own.mp3")});
    Act* other = addAct(screens[0], true, {QStringLiteral("other.mp3")});
    hub->allScreenPlay();
    ASSERT_TRUE(hub->isPlaying());
    parts.calls.clear();

    // Neither another act's start nor the end of an ordinary one may reach the player, so the list
    // of calls stays empty.
    hub->slotPlayMusic(other);
    hub->stopMusic(ordinary);
    EXPECT_TRUE(parts.calls.isEmpty()) << parts.calls.join(", ").toStdString();
}

TEST_F(HubPlayTest, MusicPausesForAPresentationAndResumesOnlyWhilePlaying)
{
    addScreens(1);
    Act* act = addAct(screens[0], true, {QStringLiteral("own.mp3")});
    // Nothing plays yet, so there is no track that could be resumed and no toggle may be sent.
    hub->slotContinueMusic();
    EXPECT_TRUE(parts.calls.filter("togglePause").isEmpty()) << "not playing";
    hub->allScreenPlay();
    ASSERT_TRUE(parts.trackPlays);
    parts.calls.clear();
    hub->slotContinueMusic();
    EXPECT_TRUE(parts.calls.isEmpty()) << "the presentation's Stop leaves music that plays alone";
    // Play twice, then Stop twice: paused once, resumed once.
    hub->slotPauseMusic();
    hub->slotPauseMusic();
    EXPECT_TRUE(parts.trackPaused);
    hub->slotContinueMusic();
    hub->slotContinueMusic();
    // The player only has a toggle, so a second pause passed on would start the music again. Four
    // calls therefore make just two toggles.
    EXPECT_EQ(parts.calls, (QStringList{QStringLiteral("togglePause"), QStringLiteral("togglePause")}));
    EXPECT_FALSE(parts.trackPaused);

    // An act without uid leaves the music playing.
    act->data().uid.clear();
    parts.calls.clear();
    // An act without uid cannot be matched with the music that plays, so its end must not stop it.
    hub->stopMusic(act);
    EXPECT_TRUE(parts.calls.isEmpty());
}

TEST_F(HubPlayTest, NothingCanBeDraggedOntoTheHubWhileTheScreensPlay)
{
    addScreens(1);
    addAct(screens[0], true);
    hub->allScreenPlay();
    ASSERT_TRUE(hub->isPlaying());
    // The event only points to this data, so it has to live until the event has been sent.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/media/a.png"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    // Sent straight to the hub, so its own handling is tested without a real drag from the window
    // system.
    QCoreApplication::sendEvent(hub, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

// A stand-in program editor: notes each command, and whether the screens played then.
class RecordingEditor : public IEditorCommands {
public:
    // Takes the pointer by reference: the editor is made with the fixture's members, before SetUp
    // runs, and has to see the hub that is set by the time of a call.
    explicit RecordingEditor(topMainWidget*& hub) : hub_(hub) {}

    void addFragmentFromMain() override { note("addFragmentFromMain"); }
    void addMutilMediaWindow() override { note("addMutilMediaWindow"); }
    void addSimpleTextWindow() override { note("addSimpleTextWindow"); }
    void addColoredTextWindow() override { note("addColoredTextWindow"); }
    void createTopTransparentFragment() override { note("createTopTransparentFragment"); }
    void createTopWindow() override { note("createTopWindow"); }
    void addTopSimpleTextWindow() override { note("addTopSimpleTextWindow"); }
    void addTopColoredTextWindow() override { note("addTopColoredTextWindow"); }
    void slotAddSimpleTextFile() override { note("slotAddSimpleTextFile"); }
    void slotAddColoredText() override { note("slotAddColoredText"); }
    void slotInsertMultipleLineText() override { note("slotInsertMultipleLineText"); }
    void slotAddImageFile() override { note("slotAddImageFile"); }
    void slotAddVideo() override { note("slotAddVideo"); }
    void slotAddFlashFile() override { note("slotAddFlashFile"); }
    void slotAddGif() override { note("slotAddGif"); }
    void slotAddClock() override { note("slotAddClock"); }
    void slotAddTiming() override { note("slotAddTiming"); }
    void slotAddWeather() override { note("slotAddWeather"); }
    void slotAddCamera() override { note("slotAddCamera"); }
    void slotAddDesktop() override { note("slotAddDesktop"); }
    void slotInsertDocument() override { note("slotInsertDocument"); }
    void slotAddTable() override { note("slotAddTable"); }
    void slotInsertPPt() override { note("slotInsertPPt"); }
    void slotInsertExcel() override { note("slotInsertExcel"); }
    // The comma notes the call first and then gives true as the result.
    bool playFirstAct() override { return note("playFirstAct"), true; }
    bool playFirstTempletAct() override { return note("playFirstTempletAct"), true; }
    bool checkOfficeInstalled() override { return note("checkOfficeInstalled"), true; }
    bool hasCameraItem(ActContent*) override { return note("hasCameraItem"), true; }
    void slotNewMultiLineText(const QString& text, const QStringList& lines1, const QStringList& lines2,
                              QRgb colour) override
    {
        // The colour is noted in hexadecimal, so 0xff0000 reads as ff0000.
        calls << QStringLiteral("slotNewMultiLineText %1 %2 %3 %4")
                     .arg(text, lines1.join(','), lines2.join(','), QString::number(colour, 16));
    }
    void setRemoveItemButtonDisabled(bool disabled) override
    {
        calls << QStringLiteral("setRemoveItemButtonDisabled %1").arg(disabled);
    }

    QStringList calls;

private:
    void note(const char* call)
    {
        // The addition makes a command that came before the stop differ from its bare name, so a
        // test comparing bare names also checks the order of stop and command.
        calls << QLatin1String(call) + (hub_->isPlaying() ? QStringLiteral(" while playing") : QString());
    }
    topMainWidget*& hub_;
};

class HubEditingTest : public HubPlayTest {
protected:
    RecordingEditor editor{hub};
};

TEST_F(HubEditingTest, TheOutputWindowsMenuStopsAllScreensBeforeTheEditorAdds)
{
    addScreens(2);
    addAct(screens[0], true);
    hub->setEditorCommands(&editor);
    hub->allScreenPlay();
    ASSERT_TRUE(hub->isPlaying());

    // The noted name has no addition about playing, so the screens had stopped before the editor
    // was asked.
    hub->fromScreenMenuGlobalStop(ItemType(7));
    EXPECT_FALSE(hub->isPlaying());
    EXPECT_EQ(editor.calls, QStringList({"addMutilMediaWindow"}));
    EXPECT_EQ(statuses.last(), StatusStopped);

    hub->allScreenPlay();
    // A kind with no command of its own still stops the screens, while the editor hears nothing.
    hub->fromScreenMenuGlobalStop(ItemType(11));
    EXPECT_FALSE(hub->isPlaying());
    EXPECT_EQ(editor.calls.size(), 1) << "kind 11 adds nothing";
}

TEST_F(HubEditingTest, TheOutputWindowsEditMenuReachesTheEditorThroughTheMainWindow)
{
    FixedDisplayList displays{QRect(0, 0, 1920, 1080)};
    GlobalPlayerWidget window{screenHost_, displays};
    hub->setGlobalPlayerWidget(&window);
    // Set twice on purpose: if the signals were connected again, the editor would get the command
    // twice.
    hub->setGlobalPlayerWidget(&window);
    hub->setEditorCommands(&editor);
    window.addTopFileWindow();
    // The window is a local, so the hub lets go of it before it is destroyed.
    hub->setGlobalPlayerWidget(nullptr);
    EXPECT_EQ(editor.calls, QStringList({"createTopWindow"}));
}

TEST_F(HubEditingTest, EditingCommandsPassOnUnchanged)
{
    // Pairs a slot of the main window with the editor's command expected from it; a further pair
    // needs only one more row.
    struct Case {
        void (topMainWidget::*slot)();
        const char* editorCall;
    };
    const Case cases[] = {
        {&topMainWidget::insertAct, "addFragmentFromMain"},
        {&topMainWidget::insertTopColoredTextWindow, "addTopColoredTextWindow"},
        {&topMainWidget::insertDynamicText, "slotAddColoredText"},
        {&topMainWidget::insertWord, "slotInsertDocument"},
        {&topMainWidget::insertExcel, "slotInsertExcel"},
    };
    hub->setEditorCommands(&editor);
    for (const Case& c : cases) {
        // Emptied for each case, so exactly one call has to come from each slot.
        editor.calls.clear();
        (hub->*c.slot)();
        EXPECT_EQ(editor.calls, QStringList({c.editorCall}));
    }
}

TEST_F(HubEditingTest, WithoutAnEditorNothingStartsOrIsAsked)
{
    // With no editor set, these answer false and insertAct does nothing instead of using a null
    // pointer.
    EXPECT_FALSE(hub->playFirstAct());
    EXPECT_FALSE(hub->playFirstTempletAct());
    hub->insertAct();

    hub->setEditorCommands(&editor);
    // The editor would answer true, so false shows that a null window is settled by the hub
    // without asking it.
    EXPECT_FALSE(hub->hasCameraItem(nullptr));
    EXPECT_TRUE(editor.calls.isEmpty());
    EXPECT_TRUE(hub->playFirstAct());
}

TEST_F(HubEditingTest, EditControlsAreDisabledTogether)
{
    menuWidget* menu = hub->menu();
    hub->setEditorCommands(&editor);

    // One call reaches both the menu's close button and the editor's remove button, and the call
    // with false below undoes both.
    hub->setEditControlsDisabled(true);
    EXPECT_FALSE(menu->closeButton()->isEnabled());
    EXPECT_EQ(editor.calls, QStringList({"setRemoveItemButtonDisabled 1"}));
    hub->setEditControlsDisabled(false);
    EXPECT_TRUE(menu->closeButton()->isEnabled());
    EXPECT_EQ(hub->projectState(), &menu->projectState());
}

TEST_F(HubEditingTest, ANewMultiLineTextKeepsHiddenOutputsHidden)
{
    menuWidget* menu = hub->menu();
    hub->setEditorCommands(&editor);
    output.show();
    // Starts without anything to save, so the need to save found below comes from the new text.
    menu->slotExistNewest(true);

    hub->hideAllScreen();
    hub->newMultiLineText(QStringLiteral("news"), {"a", "b"}, {"c"}, 0xff0000);
    // The lines are joined by commas, and the two lists stand in the order they were given.
    EXPECT_EQ(editor.calls, QStringList({"slotNewMultiLineText news a,b c ff0000"}));
    EXPECT_TRUE(hub->screensHidden());
    EXPECT_FALSE(output.isVisible());
    EXPECT_TRUE(menu->needsSaving());

    hub->allScreenVisible();
    // Hidden directly and not by the hub, so the hub does not count the screens as hidden and the
    // new text shows the output again.
    output.hide();
    hub->newMultiLineText(QStringLiteral("more"), {}, {}, 0);
    EXPECT_TRUE(output.isVisible());
    EXPECT_FALSE(hub->screensHidden());
}

TEST_F(HubEditingTest, CurrentActInfoNamesTheCurrentActOnly)
{
    // Without a single screen there is no act to name, and the answer has to be empty fields.
    HotkeyPlayInfo info = hub->currentActInfo();
    EXPECT_TRUE(info.actName.isEmpty() && info.windowName.isEmpty() && info.fileName.isEmpty());

    addScreens(1);
    info = hub->currentActInfo();
    EXPECT_TRUE(info.actName.isEmpty()) << "a screen without a current act";

    Act* act = addAct(screens[0], true);
    act->data().name = "Morning";
    hub->allScreenPlay();
    info = hub->currentActInfo();
    EXPECT_EQ(info.actName, QByteArray("Morning"));
    // Only the act is named although it has a window with a material, so the other two fields stay
    // empty.
    EXPECT_TRUE(info.windowName.isEmpty() && info.fileName.isEmpty());
    EXPECT_EQ(hub->steppedAct(), act) << "the act the hot keys step through";
}

TEST_F(HubEditingTest, MenuEntriesReachTheEditorThroughTheMainWindow)
{
    menuWidget* menu = hub->menu();
    menu->connectMenus(hub);
    // Connecting a second time must not double the entries, or each command below would be noted
    // twice.
    menu->connectMenus(hub);
    hub->setEditorCommands(&editor);

    menu->action(QStringLiteral("Episodes"))->trigger();
    menu->action(QStringLiteral("TopSimpleText Window"))->trigger();
    menu->action(QStringLiteral("Camera"))->trigger();
    EXPECT_EQ(editor.calls, QStringList({"addFragmentFromMain", "addTopSimpleTextWindow", "slotAddCamera"}));
}

TEST_F(HubEditingTest, TheMenuSitsInTheMenuAreaAndFollowsTheLanguage)
{
    menuWidget* menu = hub->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parentWidget()->objectName(), QStringLiteral("widget_menu"));
    EXPECT_EQ(hub->projectState(), &menu->projectState());
    menu->connectMenus(hub);

    menu->action(QStringLiteral("Chinese(Traditional)"))->trigger();
    EXPECT_EQ(hub->languageId(), int(topMainWidget::TraditionalChinese));
    // The id and the code have to change together with the menu's width: 340 for this language and
    // 425 for English.
    EXPECT_EQ(hub->languageCode(), QStringLiteral("CN_T"));
    EXPECT_EQ(menu->menuArea()->width(), 340);
    EXPECT_TRUE(session->needsSaving());

    // Changed through the main window this time, so the menu has to follow without one of its own
    // entries being chosen.
    hub->changeLanguage(topMainWidget::English);
    EXPECT_EQ(menu->menuArea()->width(), 425) << "every language change of the main window sizes the menu";

    menu->minimizeButton()->click();
    EXPECT_TRUE(hub->windowState() & Qt::WindowMinimized);
}

TEST_F(HubEditingTest, TheProgramTreeAndTheMenuReachEachOther)
{
    menuWidget* menu = hub->menu();
    controlEditWidget* tree = hub->editWidget();

    // Sent in the tree's name: a node of kind 4 takes no image file, one of kind 11 does, and the
    // menu's entry follows.
    emit tree->signalClickTreeNodeType(ItemType(4));
    EXPECT_FALSE(menu->action(QStringLiteral("Image File"))->isEnabled());
    emit tree->signalClickTreeNodeType(ItemType(11));
    EXPECT_TRUE(menu->action(QStringLiteral("Image File"))->isEnabled());

    emit tree->changeSaveFlag();
    EXPECT_TRUE(menu->needsSaving());
    // Clears the mark that the tree's signal has just set, so the way back from the main window to
    // the menu is covered too.
    hub->slotSetNeedsBackup(true);
    EXPECT_FALSE(menu->needsSaving());
}

TEST_F(HubEditingTest, NewProjectFromTheMenuAsksThroughTheMainWindowThenEmptiesItAndAddsAWindow)
{
    addScreens(1);
    addAct(screens[0], true);
    hub->setEditorCommands(&editor);
    hub->allScreenPlay();
    menuWidget* menu = hub->menu();

    // With unsaved changes newProject has to ask first. The queued answers are button indexes: 2
    // is Cancel and 1 is No.
    session->setSaved(false);
    dialogs.choiceAnswers.enqueue(2);
    menu->newProject();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, dialogs::RecordingDialogs::Kind::Choice);
    EXPECT_EQ(dialogs.shown[0].buttons.size(), 3) << "Yes, No, Cancel";
    // Cancel has to come before any change, so the old program still plays and the editor has not
    // been asked for anything.
    EXPECT_TRUE(hub->isPlaying()) << "Cancel changes nothing";
    EXPECT_TRUE(editor.calls.isEmpty());

    dialogs.choiceAnswers.enqueue(1);
    menu->newProject();
    EXPECT_FALSE(hub->isPlaying());
    // The old screen goes; one fresh, empty screen of its size takes its place.
    ASSERT_EQ(hub->deviceList().size(), 1);
    EXPECT_NE(hub->currentDevice(), nullptr);
    // Besides the emptied weather page, which stills the editor while it asks the
    // weather client and frees it again, the editor is asked for one new window.
    const QStringList stilling = editor.calls.filter(QStringLiteral("setRemoveItemButtonDisabled"));
    QStringList others = editor.calls;
    // Takes away the calls made around the weather page, so that exactly one command for a new
    // window must remain.
    for (const QString& call : stilling)
        others.removeOne(call);
    EXPECT_EQ(others, QStringList({"addMutilMediaWindow"}));
    // If the editor was stilled, the last such call has to free it, or its remove button would
    // stay disabled.
    EXPECT_TRUE(stilling.isEmpty() || stilling.last() == QStringLiteral("setRemoveItemButtonDisabled 0"));
    EXPECT_TRUE(session->isUntitled());
    EXPECT_TRUE(session->needsSaving());
    EXPECT_FALSE(takeSavedProject()) << "No saves nothing";
}

TEST_F(HubEditingTest, SaveProjectFromTheMenuWritesTheDefaultProjectAndThePathFile)
{
    addScreens(1);
    addAct(screens[0], true);
    session->setSaved(false);

    hub->menu()->slotDefaultSave();
    EXPECT_TRUE(takeSavedProject());
    // The path file is written along with the project, so both are checked.
    EXPECT_TRUE(QFileInfo::exists(getDataDirPath() + QStringLiteral("kvcolorled.kvpth")));
    EXPECT_FALSE(session->needsSaving());
    // The default project already has its place, so saving it asks for no file name.
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// Drives with the sizes a test gives them.
class FixedDrives : public IDriveList {
public:
    // Gives the list as it stands at the time of the call, so a test changes the drives between
    // two scans.
    RemovableDriveList removableDrives() const override { return drives; }
    RemovableDriveList drives;
};

// Drives given from outside replace the own list: the own recording window is made
// again on them, so a later mount never reaches the list that went.
TEST_F(HubPlayTest, GivenDrivesReachTheOwnRecordingWindowBeforeTheOwnListGoes)
{
    FixedDrives given;
    // The cast comes before the shift, so the size is worked out in 64 bits: 1 << 30 is 1 GiB.
    given.drives = {{QStringLiteral("/media/given"), qint64(1) << 30, qint64(1) << 30}};
    hub->setDriveList(given, QString());
    ASSERT_NE(hub->recordMediaWidget(), nullptr);
    // The panel belongs to the hub's own recording window, so the given path shows that it was
    // made again on the given drives.
    EXPECT_EQ(hub->recordMediaWidget()->usbPanel()->currentDisk().path.toStdString(), "/media/given");
}

// The real recording window and export parts on fixed drives.
class HubExportTest : public HubPlayTest {
protected:
    void SetUp() override
    {
        HubPlayTest::SetUp();
        if (HasFatalFailure())
            return;
        // The window starts in Chinese until the saved language is applied; the
        // messages here are checked in English.
        hub->changeLanguage(topMainWidget::English);
        hub->setDriveList(drives, QString());
        // The test owns this window and the hub only points to it. It is made after the drives are
        // set, as it works on the hub's drive list.
        window.reset(hub->makeRecordMediaWidget());
        hub->setRecordMediaWidget(window.get());
    }

    void TearDown() override
    {
        // The hub forgets the window first, then the window goes, and only then the base takes
        // down the hub on which it was made.
        hub->setRecordMediaWidget(nullptr);
        window.reset();
        HubPlayTest::TearDown();
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const dialogs::RecordingDialogs::Shown& box : dialogs.shown)
            texts << box.text;
        return texts;
    }

    // Waits for the export or backup job and the message of its result.
    void finishJob()
    {
        ASSERT_NE(hub->backupWorker(), nullptr);
        // Two waits are needed: the job ends on its own thread, and the message of its result
        // comes afterwards through the event loop. A failed ASSERT here only ends this helper, not
        // the test that called it.
        ASSERT_TRUE(hub->backupWorker()->waitForJob(20000));
        ASSERT_TRUE(waitUntil([this] { return !dialogs.shown.isEmpty(); }));
    }

    // The hub is handed this list itself, so it is a member and still exists while TearDown runs.
    FixedDrives drives;
    QTemporaryDir drive;
    std::unique_ptr<RecordMediaWidget> window;
};

TEST_F(HubExportTest, TheBarsStopLeavesAWindowRecordingAndTheWindowsStopEndsItWithAMessage)
{
    addScreens(1);
    addAct(screens[0], true);
    hub->slotOpenRecordSetting();
    ASSERT_TRUE(window->isVisible());
    window->slotAllScreenPlayAndRecord();
    ASSERT_TRUE(window->isRecording());
    // Recording begins as the engine works off its queue, so the screen can be asked only after
    // this.
    engine.runPending();
    EXPECT_EQ(hub->startSettings().recordInfo.recordType, 2);
    ASSERT_TRUE(screens[0]->isRecording());

    // The play bar's stop ends only recordings of its own, so one started in the recording window
    // goes on.
    hub->stopRecord();
    EXPECT_TRUE(screens[0]->isRecording());
    EXPECT_TRUE(window->isRecording());

    window->slotRecordStop();
    engine.runPending();
    ASSERT_FALSE(screens[0]->isRecording());
    // The closed recorder's call, which the model makes to the LED system's host.
    hub->recordingStopped();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(window->isVisible());
    // The recorder has stopped but the poll still runs; the message is its task, at the next tick.
    EXPECT_TRUE(hub->recordPollTimer()->isActive());
    clock.advance(1000);
    hub->recordPollTimer()->checkDue();
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "not inside the poll's tick";
    // The tick only posts the message, as a box opened inside it would run an event loop within
    // the timer's call. Sending the posted events brings it up.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(shownTexts(), QStringList{"The LED screen Record has been stopped!"});
    EXPECT_EQ(hub->startSettings().recordInfo.recordType, 0);
}

TEST_F(HubExportTest, WithUsbPlayADrivePausesAllActsAndItsRemovalContinuesThem)
{
    addScreens(1);
    addAct(screens[0], true);
    hub->allScreenPlay();
    drives.drives = {{drive.path(), qint64(1) << 30, qint64(1) << 30}};
    // A scan by hand stands for the drive being plugged in. The first round, with the setting off,
    // shows that a drive alone changes nothing.
    hub->driveWatch()->rescan();
    drives.drives.clear();
    hub->driveWatch()->rescan();
    EXPECT_EQ(statuses, QList<int>{StatusPlaying}) << "USBPlay off: nothing";

    // The setting is read when a drive comes or goes, so it takes effect during a play.
    hub->startSettings().USBPlay = true;
    drives.drives = {{drive.path(), qint64(1) << 30, qint64(1) << 30}};
    hub->driveWatch()->rescan();
    EXPECT_EQ(statuses, (QList<int>{StatusPlaying, StatusPaused}));
    drives.drives.clear();
    hub->driveWatch()->rescan();
    EXPECT_EQ(statuses, (QList<int>{StatusPlaying, StatusPaused, StatusPlaying}));
}

TEST_F(HubExportTest, UsbExportOfTheProjectAndTheCleanUpAfterACancel)
{
    addScreens(1);
    addAct(screens[0], true);
    // 8 GiB is more than 32 bits hold, so the cast before the shift is needed here.
    drives.drives = {{drive.path(), qint64(8) << 30, qint64(1) << 30}};
    hub->setUsbDialogShown([](Externaldisk* dialog) {
        // The dialog runs its own event loop while it is open, and the timer presses OK from
        // inside it. With the dialog as context, the call is dropped if the dialog has gone.
        QTimer::singleShot(0, dialog, [dialog] { dialog->slotBtnOkClicked(); });
    });
    hub->slotExportProjectToUSB();
    finishJob();
    EXPECT_EQ(shownTexts(), QStringList{"The backup successful!"});
    const QString target = QDir(drive.path()).filePath(QStringLiteral("KVLEDDataV5"));
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/UpdateProject")));
    EXPECT_FALSE(QDir(target + QStringLiteral("/Program")).isEmpty());

    // Reports a cancel by hand after a finished export, when the folder certainly exists, so the
    // cleaning up has something to remove.
    hub->slotCallbackUSBPlayer(BackupCancelled);
    EXPECT_FALSE(QFileInfo::exists(target));
}

// The configurator's link asks for the USB export in one of its records: the
// window opens after the record, not inside it, and once.
TEST_F(HubExportTest, TheConfiguratorsUsbExportOpensItsWindowAfterTheRecord)
{
    int usbShown = 0;
    hub->setUsbDialogShown([&usbShown](Externaldisk* dialog) {
        ++usbShown;
        QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
    });
    emit hub->signalOpenSendToUSB(1);
    // Nothing may open during the signal itself; the dialog has to wait for the event loop.
    EXPECT_EQ(usbShown, 0);
    ASSERT_TRUE(waitUntil([&] { return usbShown == 1; }));
    // Another round of events gives a second dialog the chance to appear, so the count of one is
    // meaningful.
    QCoreApplication::processEvents();
    EXPECT_EQ(usbShown, 1);
    EXPECT_EQ(hub->backupWorker(), nullptr);
}

TEST_F(HubExportTest, TheMenusBackupAndExportEntriesOpenTheirDialogs)
{
    hub->menu()->connectMenus(hub);
    int folderAsked = 0;
    hub->setBackupFolderChooser([&folderAsked] {
        ++folderAsked;
        // An empty path stands for a user who closed the folder dialog, and no job may start from
        // it.
        return QString();
    });
    hub->menu()->action(QStringLiteral("Backup Current Project"))->trigger();
    EXPECT_EQ(folderAsked, 1);

    int usbShown = 0;
    hub->setUsbDialogShown([&usbShown](Externaldisk* dialog) {
        ++usbShown;
        QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
    });
    hub->menu()->action(QStringLiteral("Export Current Project to USB"))->trigger();
    EXPECT_EQ(usbShown, 1);
    EXPECT_EQ(hub->backupWorker(), nullptr) << "nothing chosen, nothing started";
}

TEST_F(HubExportTest, BackupIntoAChosenFolder)
{
    addScreens(1);
    addAct(screens[0], true);
    // This folder does not exist yet inside the temporary one, so the backup has to make it.
    const QString folder = QDir(drive.path()).filePath(QStringLiteral("backup1"));
    hub->setBackupFolderChooser([folder] { return folder; });
    hub->slotBackupProject();
    ASSERT_NE(hub->backupWorker(), nullptr);
    ASSERT_TRUE(hub->backupWorker()->waitForJob(20000));
    // Delivers the result of the job, so a message that should not come would be in the list when
    // it is checked.
    QCoreApplication::processEvents();
    // Without media nothing is copied after the packer: the job reports 0, which shows nothing.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_TRUE(names.contains(QStringLiteral("Resource")));
    EXPECT_TRUE(names.contains(QStringLiteral("unnamed.kvpro0_")));

    PlayerBkPro* earlier = hub->backupWorker();
    hub->setBackupFolderChooser([] { return QString(); });
    hub->slotBackupProject();
    // The worker of the first backup stays in place, so the same pointer shows that no new job
    // replaced it.
    EXPECT_EQ(hub->backupWorker(), earlier) << "no folder, no job";
}

TEST_F(HubExportTest, ANewProjectIsSavedAsTheDefaultProjectBeforeItsBackup)
{
    addScreens(1);
    // With nothing to save, newProject goes ahead without a question, and no answer has to be
    // queued.
    session->setSaved(true);
    hub->menu()->newProject();
    ASSERT_TRUE(session->isUntitled());
    const QString folder = QDir(drive.path()).filePath(QStringLiteral("backup2"));
    hub->setBackupFolderChooser([folder] { return folder; });
    hub->slotBackupProject();
    ASSERT_NE(hub->backupWorker(), nullptr);
    ASSERT_TRUE(hub->backupWorker()->wait(hangDeadlineMs()));
    QCoreApplication::processEvents();
    // An untitled project has no file that could be packed, so it is saved first and then has the
    // default path as its own.
    EXPECT_FALSE(session->isUntitled());
    EXPECT_EQ(session->projectPath(), ProjectState::defaultProjectPath());
    EXPECT_TRUE(QDir(folder).entryList().contains(QStringLiteral("unnamed.kvpro0_")));
}

TEST_F(HubExportTest, APeriodicBackupHoldsTheProjectSavedJustBefore)
{
    addScreens(1);
    addAct(screens[0], true);
    // The backup server is shared by the whole process, so it gets this test's manager and a list
    // file in the temporary folder, and is released below before the manager goes.
    BackupServer::instance()->setManager(&manager);
    BackupServer::instance()->setFailedListPath(QDir(drive.path()).filePath(QStringLiteral("falidedPath.txt")));
    session->setProjectPath(QDir(drive.path()).filePath(QStringLiteral("show.kvpro")));

    std::atomic<bool> done{false};
    std::thread backupThread([&] {
        hub->runPeriodicBackup();
        done = true;
    });
    // Waits by running events and not by joining at once: a save that the backup thread asks of
    // the window's thread could not be done while that one is blocked.
    const bool finished = waitUntil([&] { return done.load(); });
    backupThread.join();
    BackupServer::release();
    ASSERT_TRUE(finished);

    QFile saved(session->projectPath());
    QFile archive(getBackupDirPath() + QStringLiteral("backuped.kvpro"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
    // Equal bytes show that the archive was taken from the project as just saved and not from an
    // older state.
    EXPECT_EQ(archive.readAll(), saved.readAll());
    EXPECT_TRUE(QFileInfo::exists(QDir(drive.path()).filePath(QStringLiteral("falidedPath.txt"))));
}

} // namespace
