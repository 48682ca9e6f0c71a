#include "playback/tests/PlaybackFixture.h"
#include "RefusedFileAccess.h"
#include "system/LedSystem.h"
#include "TestFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace {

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
