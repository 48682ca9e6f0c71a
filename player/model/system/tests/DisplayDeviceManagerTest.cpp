#include "FrameBlockReader.h"
#include "FrameBlockWriter.h"
#include "playback/tests/PlaybackFixture.h"
#include "surface/DisplaySub.h"
#include "system/DisplayDeviceManager.h"
#include "system/LedSystem.h"
#include "UniqueName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// Two 1024 x 128 screens side by side in one parent window of 2048 x 128.
class ManagerTest : public ::testing::Test {
protected:
    ManagerTest() : engine(clock), parent(2048, 128), left(1024, 128), right(1024, 128, {1024, 0})
    {
        manager.setOutputBlockName(QString::fromStdString(blockName));
    }
    ~ManagerTest() override { manager.clear(); }

    // A screen whose record starts at x, y, in an output window at the window's place.
    DisplayDevice* addScreen(RecordingSink& window, int x, QRgb colour, int y = 0)
    {
        DisplayDevice* screen = manager.createDisplayDevice(nullptr);
        screen->data().screenStartX = x;
        screen->data().screenStartY = y;
        screen->attachWindow(&window);
        Act* act = screen->createAct(false);
        act->data().playMode = Act::EndsAfterOnePass;
        ActContent* w = act->createActContent();
        w->data().width = 1024;
        w->data().height = 128;
        w->addMaterial(new SolidMaterial(colour, 100000));
        return screen;
    }
    // The red screen on the left and the green one on the right, with the output
    // started; false when it did not start.
    bool startRedAndGreen()
    {
        manager.init(&root, &engine);
        manager.setOutputParent(&parent);
        addScreen(left, 0, kRed);
        addScreen(right, 1024, kGreen);
        return manager.startOutput() == 0;
    }
    // The frame last published, as the configurator copies it out; null when none.
    static QImage publishedFrame(ipc::FrameBlockReader& reader)
    {
        ipc::FrameBitmap bitmap;
        std::vector<unsigned char> pixels;
        if (!reader.readFrame(bitmap, pixels, hangDeadlineMs()))
            return QImage();
        return QImage(pixels.data(), bitmap.width, bitmap.height, bitmap.widthBytes, QImage::Format_RGB32).copy();
    }

    TestRoot root;
    ManualClock clock;
    MessageEngine engine;
    RecordingSink parent;
    RecordingSink left;
    RecordingSink right;
    std::string blockName = uniqueName("DDM");
    DisplayDeviceManager manager;
};

// A player system logging its plays into a folder of its own, with screens of one
// act of one picture each.
class PlayLogSystem : public ::testing::Test {
protected:
    PlayLogSystem() : engine(clock), system(std::make_unique<LedSystem>(dir.filePath("Orvexa.cfg")))
    {
        system->config().mEnblelayerlog = true;
        system->config().mplayerlogpath = dir.path();
        system->init(nullptr, &engine);
    }
    ~PlayLogSystem() override
    {
        if (system) {
            system->stopAll();
            system->clear();
        }
        engine.shutdown();
    }

    struct Screen {
        DisplayDevice* screen;
        Act* act;
        SolidMaterial* picture;
    };
    Screen addScreen(const std::string& name)
    {
        sinks.push_back(std::make_unique<RecordingSink>(64, 32));
        DisplayDevice* screen = system->createDisplayDevice(sinks.back().get());
        screen->data().name = name;
        screen->data().screenWidth = 64;
        screen->data().screenHeight = 32;
        Act* act = screen->createAct(false);
        ActContent* window = act->createActContent();
        window->data().width = 64;
        window->data().height = 32;
        auto* picture = new SolidMaterial(kRed, 1000);
        window->addMaterial(picture);
        return {screen, act, picture};
    }
    // What the log files hold once the log manager has written what it kept.
    QByteArray loggedText()
    {
        system->logManager().writePending();
        QByteArray text;
        for (const QString& name : QDir(dir.path()).entryList({"REC_*.log"})) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += file.readAll();
        }
        return text;
    }
    int loggedPlays() { return int(loggedText().count("<LOG_RECORD>")); }

    QTemporaryDir dir;
    ManualClock clock;
    MessageEngine engine;
    // Gone when the player has quit.
    std::unique_ptr<LedSystem> system;
    std::vector<std::unique_ptr<RecordingSink>> sinks;
};

// The editor previews a stopped player's windows on its screens: the play log
// counts only what plays while the player plays its screens.
TEST_F(PlayLogSystem, OnlyPlaysOfThePlayingPlayerAreLogged)
{
    const Screen one = addScreen("one");
    const auto preview = [&] {
        const int starts = one.picture->starts;
        one.screen->play(one.act, true);
        engine.advance(2500);
        system->stopAll();
        return one.picture->starts - starts;
    };

    EXPECT_GE(preview(), 2);
    EXPECT_EQ(loggedPlays(), 0) << "an editor's preview";

    system->playAll();
    engine.advance(2500);
    system->stopAll();
    const int played = loggedPlays();
    EXPECT_GE(played, 2);

    EXPECT_GE(preview(), 2);
    EXPECT_EQ(loggedPlays(), played) << "a preview after the player stopped";
}

// The screen menu's Play plays one screen's program on the LED screen while the
// player as a whole stays stopped: its plays are logged, and the editor's preview
// on another screen at the same time is not.
TEST_F(PlayLogSystem, OneScreensProgramIsLoggedAndAPreviewBesideItIsNot)
{
    const Screen stage = addScreen("stage");
    const Screen edited = addScreen("edited");
    stage.screen->play(nullptr, false);
    edited.screen->play(edited.act, true);
    engine.advance(2500);
    EXPECT_GE(edited.picture->starts, 2);
    const QByteArray logged = loggedText();
    EXPECT_GE(logged.count("<LOG_RECORD>"), 2);
    EXPECT_TRUE(logged.contains("stage"));
    EXPECT_FALSE(logged.contains("edited"));

    // A preview of an act in its place ends the program's standing on that screen.
    stage.screen->play(stage.act, true);
    const int played = loggedPlays();
    engine.advance(2500);
    EXPECT_EQ(loggedPlays(), played);
}

// The plays since the last pass are written as the player shuts down, not lost.
TEST_F(PlayLogSystem, ThePlaysSinceTheLastPassAreWrittenAtTheShutdown)
{
    addScreen("one");
    system->playAll();
    engine.advance(3500); // three plays, before the first pass
    EXPECT_TRUE(QDir(dir.path()).entryList({"REC_*.log"}).isEmpty());
    system.reset(); // the player quits
    QByteArray text;
    for (const QString& name : QDir(dir.path()).entryList({"REC_*.log"})) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += file.readAll();
    }
    EXPECT_EQ(text.count("<LOG_RECORD>"), 3) << text.constData();
}

TEST_F(ManagerTest, InitNeedsHostAndEngineButRegistersTheTimedCommandsAndThePlayLogEitherWay)
{
    EXPECT_EQ(manager.init(nullptr, &engine), 0);
    EXPECT_TRUE(engine.isRegistered(&manager.commandTimer()));
    EXPECT_TRUE(engine.isRegistered(&manager.logManager()));
    EXPECT_TRUE(engine.isRegistered(&manager.commandTimer()));
    EXPECT_EQ(manager.init(&root, &engine), 1);
}

TEST_F(ManagerTest, ThePlayLogIsWrittenEvery5000Ms)
{
    QTemporaryDir logs;
    root.config().mEnblelayerlog = true;
    root.config().mplayerlogpath = logs.path();
    manager.init(&root, &engine);
    engine.advance(4999);
    EXPECT_TRUE(QDir(logs.path()).isEmpty());
    engine.advance(1);
    EXPECT_EQ(QDir(logs.path()).entryList({"REC_*.log"}).size(), 1);
}

TEST_F(ManagerTest, MergesEveryPlayingScreenIntoThePublishedFrame)
{
    ASSERT_TRUE(startRedAndGreen());
    EXPECT_TRUE(manager.isOutputStarted());
    ipc::FrameBlockReader reader(blockName);
    ASSERT_TRUE(reader.open());
    EXPECT_EQ(reader.blockSize(), ipc::FrameBlockLayout::blockSize(2048 * 128 * 4));

    manager.playAll();
    EXPECT_TRUE(manager.isPlaying());
    engine.advance(100);
    ASSERT_TRUE(reader.waitForFrame(0));
    ipc::FrameBitmap bitmap;
    std::vector<unsigned char> pixels;
    ASSERT_TRUE(reader.readFrame(bitmap, pixels, hangDeadlineMs()));
    ASSERT_EQ(bitmap.width, 2048);
    const QImage frame(pixels.data(), 2048, 128, bitmap.widthBytes, QImage::Format_RGB32);
    EXPECT_EQ(frame.pixel(10, 64) & 0xFFFFFF, kRed);
    EXPECT_EQ(frame.pixel(1034, 64) & 0xFFFFFF, kGreen);

    manager.stopAll();
    EXPECT_FALSE(manager.isPlaying());
    manager.stopOutput();
    engine.runPending();
    EXPECT_EQ(reader.state(), ipc::FrameBlockLayout::StateClosed);
}

// The merged picture is made when the output takes a frame, from each screen's
// newest picture: ticks of the frame loop that no output takes merge nothing.
TEST_F(ManagerTest, ScreensAreMergedOnlyWhenTheOutputTakesAFrame)
{
    ASSERT_TRUE(startRedAndGreen());
    ipc::FrameBlockReader reader(blockName);
    ASSERT_TRUE(reader.open());
    manager.playAll();
    for (int tick = 0; tick < 3; ++tick)
        manager.work();
    EXPECT_TRUE(manager.mergedSurface()->shownPicture().isNull()) << "merged with no output taking it";

    engine.advance(100);
    EXPECT_EQ(manager.mergedSurface()->shownPicture().pixel(10, 64) & 0xFFFFFF, kRed & 0xFFFFFF);
    const QImage frame = publishedFrame(reader);
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.pixel(10, 64) & 0xFFFFFF, kRed & 0xFFFFFF);
    EXPECT_EQ(frame.pixel(1034, 64) & 0xFFFFFF, kGreen & 0xFFFFFF);
    manager.stopAll();
    manager.stopOutput();
}

// One screen over the whole output is published from its own picture: the merged
// picture is that picture, shared, not a copy of it.
TEST_F(ManagerTest, OneScreenOverTheWholeOutputIsPublishedFromItsOwnPicture)
{
    manager.init(&root, &engine);
    RecordingSink container(1024, 128);
    manager.setOutputParent(&container);
    DisplayDevice* screen = addScreen(left, 0, kRed);
    ASSERT_EQ(manager.startOutput(), 0);
    ipc::FrameBlockReader reader(blockName);
    ASSERT_TRUE(reader.open());
    manager.playAll();
    engine.advance(100);
    EXPECT_EQ(manager.mergedSurface()->shownPicture().constBits(), screen->surface().shownPicture().constBits());
    const QImage frame = publishedFrame(reader);
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.pixel(500, 60) & 0xFFFFFF, kRed & 0xFFFFFF);
}

// The main window lays the screens out again (their output windows' sizes) after
// every change of the screen list: each screen stays at its own place in the output.
TEST_F(ManagerTest, ALayoutKeepsEachScreenAtItsPlaceInThePublishedFrame)
{
    manager.init(&root, &engine);
    manager.setOutputParent(&parent);
    DisplayDevice* first = addScreen(left, 0, kRed);
    DisplayDevice* second = addScreen(right, 1024, kGreen);
    first->updateWindowRect();
    second->updateWindowRect();
    EXPECT_EQ(second->surface().rect(), QRect(1024, 0, 1024, 128));
    ASSERT_EQ(manager.startOutput(), 0);
    ipc::FrameBlockReader reader(blockName);
    ASSERT_TRUE(reader.open());

    manager.playAll();
    engine.advance(100);
    ASSERT_TRUE(reader.waitForFrame(0));
    const QImage frame = publishedFrame(reader);
    ASSERT_EQ(frame.size(), QSize(2048, 128));
    EXPECT_EQ(frame.pixel(10, 64) & 0xFFFFFF, kRed);
    EXPECT_EQ(frame.pixel(1034, 64) & 0xFFFFFF, kGreen);
    manager.stopAll();
    manager.stopOutput();
    engine.runPending();
}

// The first screen's start X and Y say where the screens' container stands on the
// desktop: its window takes the container's corner, and so does its picture in the
// published frame, before and after a layout. The second lies where its window does.
TEST_F(ManagerTest, EachScreenIsMergedWhereItsWindowLiesInTheContainer)
{
    manager.init(&root, &engine);
    manager.setOutputParent(&parent);
    DisplayDevice* first = addScreen(left, 100, kRed, 50);
    DisplayDevice* second = addScreen(right, 1024, kGreen);
    ASSERT_EQ(manager.startOutput(), 0);
    ipc::FrameBlockReader reader(blockName);
    ASSERT_TRUE(reader.open());
    manager.playAll();
    for (const bool laidOut : {false, true}) {
        if (laidOut) {
            first->updateWindowRect();
            second->updateWindowRect();
        }
        engine.advance(100);
        ASSERT_TRUE(reader.waitForFrame(0));
        const QImage frame = publishedFrame(reader);
        ASSERT_EQ(frame.size(), QSize(2048, 128));
        for (const QPoint corner : {QPoint(0, 0), QPoint(1023, 127)})
            EXPECT_EQ(frame.pixel(corner) & 0xFFFFFF, kRed) << corner.x() << "," << corner.y() << " laid out " << laidOut;
        for (const QPoint corner : {QPoint(1024, 0), QPoint(2047, 127)})
            EXPECT_EQ(frame.pixel(corner) & 0xFFFFFF, kGreen) << corner.x() << "," << corner.y() << " laid out " << laidOut;
    }
    manager.stopAll();
    manager.stopOutput();
}

TEST_F(ManagerTest, WithNothingPlayingTheLoopDrawsNothingAndKeepsTheFramePeriod)
{
    struct Case {
        int configured, delay;
    } cases[] = {{30, 30}, {0, 1}, {60, 60}, {45, 45}, {61, 30}, {-5, 30}};
    manager.init(&root, &engine);
    manager.setOutputParent(&parent);
    addScreen(left, 0, kRed);
    ASSERT_EQ(manager.startOutput(), 0);
    for (const Case& c : cases) {
        root.config().mFrequency = c.configured;
        EXPECT_EQ(manager.work(), c.delay) << c.configured;
    }
    EXPECT_FALSE(manager.mergedSurface()->isReady());
}

TEST_F(ManagerTest, StoppingTheOutputEndsTheLoopAndStartingAgainReopensIt)
{
    manager.init(&root, &engine);
    EXPECT_EQ(manager.startOutput(), -1) << "no parent window to merge into";
    EXPECT_FALSE(manager.outputError().isEmpty());
    manager.setOutputParent(&parent);
    addScreen(left, 0, kRed);
    ASSERT_EQ(manager.startOutput(), 0);
    EXPECT_TRUE(engine.isRegistered(&manager));
    manager.stopOutput();
    EXPECT_FALSE(engine.isRegistered(&manager));
    EXPECT_FALSE(manager.isOutputStarted());
    engine.runPending();
    ASSERT_EQ(manager.startOutput(), 0);
    EXPECT_TRUE(manager.isOutputStarted());
    ipc::FrameBlockReader reader(blockName);
    EXPECT_TRUE(reader.open());
}

// Another writer holds the block's name: nothing would be published, so no frame
// loop runs, and the reason is kept for the user; the next start tries again.
TEST_F(ManagerTest, AnOutputThatCannotOpenRunsNoFrameLoopUntilAStartSucceeds)
{
    manager.init(&root, &engine);
    manager.setOutputParent(&parent);
    addScreen(left, 0, kRed);
    {
        ipc::FrameBlockWriter other(blockName);
        ASSERT_TRUE(other.open(64));
        EXPECT_EQ(manager.startOutput(), -1);
        EXPECT_FALSE(manager.isOutputStarted());
        EXPECT_FALSE(engine.isRegistered(&manager)) << "a frame loop that publishes nothing";
        EXPECT_TRUE(manager.outputError().contains(QString::fromStdString(blockName)))
            << manager.outputError().toStdString();
    }
    ASSERT_EQ(manager.startOutput(), 0);
    EXPECT_TRUE(engine.isRegistered(&manager));
    EXPECT_TRUE(manager.outputError().isEmpty());
}

TEST_F(ManagerTest, RemovingAPlayingScreenStopsItFirst)
{
    manager.init(&root, &engine);
    DisplayDevice* screen = addScreen(left, 0, kRed);
    screen->addRef();
    manager.playAll();
    engine.runPending();
    ASSERT_TRUE(screen->isPlaying());
    manager.removeDisplayDevice(screen);
    EXPECT_FALSE(screen->isPlaying());
    EXPECT_EQ(manager.count(), 0);
    screen->release();
}

} // namespace
