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
    // The frame last published, as the configurator copies it out; null when none.
    static QImage publishedFrame(ipc::FrameBlockReader& reader)
    {
        ipc::FrameBitmap bitmap;
        std::vector<unsigned char> pixels;
        if (!reader.readFrame(bitmap, pixels, 1000))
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

// The refresh dialog sets the frame period on the GUI thread while the engine's
// thread reads it for every frame.
TEST(LedSystem, TheFramePeriodChangesWhileAScreenPlays)
{
    QTemporaryDir dir;
    LedSystem system(dir.filePath("Orvexa.cfg"));
    system.setFramePeriod(1);
    MessageEngine engine;
    engine.init(0);
    RecordingSink sink(64, 32);
    auto* screen = new DisplayDevice();
    screen->addRef();
    screen->data().screenWidth = 64;
    screen->data().screenHeight = 32;
    screen->init(&engine, &sink);
    ActContent* window = screen->createAct(false)->createActContent();
    window->data().width = 64;
    window->data().height = 32;
    window->addMaterial(new SolidMaterial(kRed, 100000));

    ASSERT_EQ(screen->play(), 0);
    for (int i = 0; i < 200; ++i) {
        system.setFramePeriod(1 + i % 3);
        const int frames = sink.frames();
        ASSERT_TRUE(sink.waitForFramesAbove(frames));
    }
    EXPECT_EQ(system.framePeriod(), 2);

    screen->clear();
    engine.shutdown();
    screen->release();
}

// The editor previews a stopped player's windows on its screens: the play log
// counts only what plays while the player plays its screens.
TEST(LedSystem, OnlyPlaysOfThePlayingPlayerAreLogged)
{
    QTemporaryDir dir;
    ManualClock clock;
    MessageEngine engine(clock);
    LedSystem system(dir.filePath("Orvexa.cfg"));
    system.config().mEnblelayerlog = true;
    system.config().mplayerlogpath = dir.path();
    system.init(nullptr, &engine);
    RecordingSink sink(64, 32);
    DisplayDevice* screen = system.createDisplayDevice(&sink);
    screen->data().screenWidth = 64;
    screen->data().screenHeight = 32;
    Act* act = screen->createAct(false);
    ActContent* window = act->createActContent();
    window->data().width = 64;
    window->data().height = 32;
    auto* picture = new SolidMaterial(kRed, 1000);
    window->addMaterial(picture);
    // The plays logged so far, once the log manager has written what it holds.
    const auto loggedPlays = [&] {
        system.logManager().writePending();
        int records = 0;
        for (const QString& name : QDir(dir.path()).entryList({"REC_*.log"})) {
            QFile file(dir.filePath(name));
            records += file.open(QIODevice::ReadOnly) ? int(file.readAll().count("<LOG_RECORD>")) : 0;
        }
        return records;
    };
    const auto preview = [&] {
        const int starts = picture->starts;
        screen->play(act, true);
        engine.advance(2500);
        system.stopAll();
        return picture->starts - starts;
    };

    EXPECT_GE(preview(), 2);
    EXPECT_EQ(loggedPlays(), 0) << "an editor's preview";

    system.playAll();
    engine.advance(2500);
    system.stopAll();
    const int played = loggedPlays();
    EXPECT_GE(played, 2);

    EXPECT_GE(preview(), 2);
    EXPECT_EQ(loggedPlays(), played) << "a preview after the player stopped";
}

} // namespace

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
    manager.init(&root, &engine);
    manager.setOutputParent(&parent);
    addScreen(left, 0, kRed);
    addScreen(right, 1024, kGreen);
    ASSERT_EQ(manager.startOutput(), 0);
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
    ASSERT_TRUE(reader.readFrame(bitmap, pixels, 1000));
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

// The main window lays the screens out again (their output windows' sizes) after
// every change of the screen list: each screen stays at its own place in the output.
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

TEST(LedSystem, ReadsItsConfigurationAndWritesItBackAtTheEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Orvexa.cfg");
    ManualClock clock;
    MessageEngine engine(clock);
    {
        LedSystem system(path);
        EXPECT_EQ(systemRoot(), &system);
        EXPECT_EQ(system.framePeriod(), 30) << "no file: the defaults";
        EXPECT_EQ(system.setFramePeriod(40), 30);
        system.init(nullptr, &engine);
        EXPECT_EQ(system.host(), nullptr);
    }
    EXPECT_EQ(systemRoot(), nullptr);
    LedSystem again(path);
    EXPECT_EQ(again.framePeriod(), 40);
}
