#include "FrameBlockReader.h"
#include "FrameBlockWriter.h"
#include "RefusedFileAccess.h"
#include "playback/tests/PlaybackFixture.h"
#include "surface/DisplaySub.h"
#include "system/DisplayDeviceManager.h"
#include "system/LedSystem.h"
#include "TestFiles.h"
#include "UniqueName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The refresh dialog sets the frame period on the GUI thread while the engine's
// thread reads it for every frame.
TEST(LedSystem, TheFramePeriodChangesWhileAScreenPlays)
{
    QTemporaryDir dir;
    LedSystem system(dir.filePath("Orvexa.cfg"));
    system.setFramePeriod(1);
    MessageEngine engine;
    engine.init(0);
    {
        PlayingScreen playing(engine);
        playing.addAct(kRed, 100000);
        ASSERT_EQ(playing.screen->play(), 0);
        for (int i = 0; i < 200; ++i) {
            system.setFramePeriod(1 + i % 3);
            const int frames = playing.sink.frames();
            ASSERT_TRUE(playing.sink.waitForFramesAbove(frames));
        }
        EXPECT_EQ(system.framePeriod(), 2);
    }
    engine.shutdown();
}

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

TEST(LedSystem, ReadsItsConfigurationAndWritesItBackAtTheEnd)
{
    QTemporaryDir dir;
    // The user's configuration folder, not made yet.
    const QString path = dir.filePath(".config/Orvexa/Orvexa.cfg");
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

// A settings file the user has but that cannot be read (cut off by a full disk,
// broken, or of another program) gives the defaults for the run and is kept as it
// is: the end does not write the defaults over it.
TEST(LedSystem, KeepsAnUnreadableConfigurationAsItIs)
{
    const QByteArray unreadable[] = {"", "<?xml version=\"1.0\"?>\n<root>\n<LedSysConfig>\n<mFreq",
                                     "<?xml version=\"1.0\"?>\n<root><Other/></root>\n", "\x01\x02 not xml"};
    for (const QByteArray& bytes : unreadable) {
        SCOPED_TRACE(bytes.toStdString());
        QTemporaryDir dir;
        const QString path = dir.filePath("Orvexa.cfg");
        ASSERT_TRUE(writeFileBytes(path, bytes));
        {
            LedSystem system(path);
            EXPECT_TRUE(system.configUnreadable());
            EXPECT_TRUE(system.configReadError().isEmpty()) << "read, but no settings";
            EXPECT_EQ(system.framePeriod(), 30) << "the defaults";
            QString error;
            EXPECT_FALSE(system.saveConfig(&error)) << "nothing is written over it";
            system.setFramePeriod(40);
        }
        EXPECT_EQ(fileBytes(path), bytes);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("Orvexa.cfg");
    { LedSystem written(path); }
    LedSystem read(path);
    EXPECT_FALSE(read.configUnreadable());
}

// A settings file its permissions refuse is said with the reason, and kept.
TEST(LedSystem, AConfigurationRefusedByItsPermissionsSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Orvexa.cfg");
    { LedSystem written(path); }
    const QByteArray bytes = fileBytes(path);
    {
        const RefusedFileAccess refused(path);
        if (!refused.refuses())
            GTEST_SKIP() << "this file system lets the test read a file without permissions";
        LedSystem system(path);
        EXPECT_TRUE(system.configUnreadable());
        EXPECT_EQ(system.configReadError(), QStringLiteral("Permission denied"));
    }
    EXPECT_EQ(fileBytes(path), bytes);
}

// The owner saves at its exit, where it can show a failure: the save says why it
// failed, and the end then leaves the file to what the owner's save did.
TEST(LedSystem, TheOwnersSaveSaysWhyItFailedAndSparesTheEndItsOwn)
{
    QTemporaryDir dir;
    // A file where its folder should be.
    ASSERT_TRUE(writeFileBytes(dir.filePath("Orvexa"), "a file"));
    {
        LedSystem system(dir.filePath("Orvexa/Orvexa.cfg"));
        QString error;
        EXPECT_FALSE(system.saveConfig(&error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(fileBytes(dir.filePath("Orvexa")), "a file");

    const QString path = dir.filePath("Orvexa.cfg");
    {
        LedSystem system(path);
        system.setFramePeriod(40);
        QString error;
        EXPECT_TRUE(system.saveConfig(&error)) << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
        ASSERT_TRUE(writeFileBytes(path, "changed since"));
    }
    EXPECT_EQ(fileBytes(path), "changed since");
}

// The main window embeds the system and is its host, so by the time the system
// shuts down what the window holds after it is gone. A recording still open then,
// with nothing playing, is finished without a word to that host.
TEST(LedSystem, ShutsDownWithARecordingOpenWithoutTellingTheWindowItIsPartOf)
{
    struct Window : UIControlPanel {
        Window(const QString& configPath, int& told) : system(configPath), told(told) {}
        void screenCreated(DisplayDevice*) override {}
        int actPlayStateChanged(Act*, bool) override { return 0; }
        void recordingStopped() override
        {
            ++*stopped;
            ++told;
        }
        void runTimedCommand(timingtask_data*) override {}

        LedSystem system;
        int& told;
        std::unique_ptr<int> stopped = std::make_unique<int>(0); // gone before the system
    };
    QTemporaryDir dir;
    const QString recording = dir.filePath("screens.bp");
    ManualClock clock;
    MessageEngine engine(clock);
    RecordingSink sink(64, 32);
    int told = 0;
    {
        Window window(dir.filePath("Orvexa.cfg"), told);
        window.system.config().recordInfo.outputPath = recording.toStdString();
        window.system.init(&window, &engine);
        DisplayDevice* screen = window.system.createDisplayDevice(&sink);
        ASSERT_EQ(screen->startRecord(), 0);
        engine.advance(100);
    }
    EXPECT_EQ(told, 0);
    EXPECT_GE(QFileInfo(recording).size(), 1024) << "the recording is finished";
}

} // namespace
