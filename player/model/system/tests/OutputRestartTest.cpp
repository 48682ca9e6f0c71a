// Stopping and starting the frame output and a screen's recording again and again
// while the engine's thread runs on its own: pause and continue, a check of the
// working mode or showing the screens again do that, and the engine may be late,
// behind a material whose start takes long.
#include "FrameBlockReader.h"
#include "LockFile.h"
#include "output/tests/RecordingTestFiles.h"
#include "playback/tests/PlaybackFixture.h"
#include "system/DisplayDeviceManager.h"
#include "tests/EngineGate.h"
#include "UniqueName.h"
#include "WaitUntil.h"

#include <QFileInfo>

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 64;
constexpr int kRestarts = 300;

// One playing screen of one colour on a running engine, merged into the frame
// block and recorded on request.
class OutputRestart : public ::testing::Test {
protected:
    OutputRestart()
    {
        root.config().mFrequency = 5;
        root.config().recordInfo.outputPath = dir.filePath("screen.bp").toStdString();
        manager.setOutputBlockName(QString::fromStdString(blockName));
        manager.init(&root, &engine);
        manager.setOutputParent(&parent);
        screen = manager.createDisplayDevice(nullptr);
        screen->data().screenWidth = kWidth;
        screen->data().screenHeight = kHeight;
        screen->attachWindow(&window);
        ActContent* content = screen->createAct(false)->createActContent();
        content->data().width = kWidth;
        content->data().height = kHeight;
        content->addMaterial(new SolidMaterial(kGreen, 1000000));
        manager.playAll();
    }
    ~OutputRestart() override
    {
        manager.stopOutput();
        manager.clear();
        engine.shutdown();
    }

    // The block is live, its writer holds the name, and a new frame of the whole
    // merged picture arrives in it.
    ::testing::AssertionResult publishes()
    {
        if (!ipc::LockFile::isHeld(blockName))
            return ::testing::AssertionFailure() << "no writer holds the block's name";
        ipc::FrameBlockReader reader(blockName);
        if (!reader.open())
            return ::testing::AssertionFailure() << "no block: " << reader.errorString();
        if (reader.state() != ipc::FrameBlockLayout::StateLive)
            return ::testing::AssertionFailure() << "block state " << reader.state();
        if (!reader.waitForFrame(hangDeadlineMs()))
            return ::testing::AssertionFailure() << "no frame in the block";
        ipc::FrameBitmap bitmap;
        std::vector<unsigned char> pixels;
        if (!reader.readFrame(bitmap, pixels, hangDeadlineMs()) || bitmap.width != kWidth || bitmap.height != kHeight)
            return ::testing::AssertionFailure() << "no whole frame of " << kWidth << " x " << kHeight;
        return ::testing::AssertionSuccess();
    }
    // Frames counted by the header of the recording being written.
    uint32_t framesRecording()
    {
        return u32At(readWholeFile(partFileOf(dir.filePath("screen.bp"))), 16);
    }

    QTemporaryDir dir;
    TestRoot root;
    MessageEngine engine;
    EngineGate gate{engine};
    RecordingSink parent{kWidth, kHeight};
    RecordingSink window{kWidth, kHeight};
    std::string blockName = uniqueName("RS");
    DisplayDeviceManager manager;
    DisplayDevice* screen = nullptr;
};

// The engine runs the stop late, whole or in part: the output's own stop, then the
// stop of its data output that the first one queues.
TEST_F(OutputRestart, AStopTheEngineRunsLateNeverClosesTheOutputOpenedAfterIt)
{
    ASSERT_EQ(manager.startOutput(), 0);
    ASSERT_TRUE(publishes());
    for (const bool outputsStopRunsFirst : {false, true}) {
        gate.hold();
        manager.stopOutput();
        if (outputsStopRunsFirst)
            gate.hold();
        ASSERT_EQ(manager.startOutput(), 0);
        gate.release();
        EXPECT_TRUE(manager.isOutputStarted());
        ASSERT_TRUE(publishes()) << (outputsStopRunsFirst ? "the output's stop ran first" : "the whole stop ran late");
    }
}

TEST_F(OutputRestart, StoppedAndStartedAgainInALoopTheOutputKeepsPublishing)
{
    for (int run = 0; run < kRestarts; ++run) {
        ASSERT_EQ(manager.startOutput(), 0) << "run " << run;
        manager.stopOutput();
    }
    ASSERT_EQ(manager.startOutput(), 0);
    EXPECT_TRUE(publishes());
}

TEST_F(OutputRestart, ARecordingStopTheEngineRunsLateNeverEndsTheRecordingStartedAfterIt)
{
    ASSERT_EQ(screen->startRecord(), 0);
    ASSERT_TRUE(waitUntil([&] { return framesRecording() > 0; }));
    gate.hold();
    screen->stopRecord();
    gate.hold(); // the recorder's stop runs, the stop of its file waits
    ASSERT_EQ(screen->startRecord(), 0);
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return framesRecording() > 2; })) << "the new recording takes no frames";
    EXPECT_TRUE(screen->isRecording());
    EXPECT_TRUE(screen->isPlaying()) << "a failed recording stopped the screen";
    screen->stopRecord();
    const QByteArray file = readWholeFile(dir.filePath("screen.bp"));
    EXPECT_GT(u32At(file, 16), 2u);
    EXPECT_EQ(u16At(file, 75), Crc16::GetCRC(file.constData(), 75));
}

TEST_F(OutputRestart, StoppedAndStartedAgainInALoopTheRecordingKeepsRecording)
{
    for (int run = 0; run < kRestarts; ++run) {
        ASSERT_EQ(screen->startRecord(), 0) << "run " << run;
        screen->stopRecord();
    }
    ASSERT_EQ(screen->startRecord(), 0);
    ASSERT_TRUE(waitUntil([&] { return framesRecording() > 2; })) << "the last recording takes no frames";
    EXPECT_TRUE(screen->isPlaying());
    screen->stopRecord();
    const QByteArray file = readWholeFile(dir.filePath("screen.bp"));
    EXPECT_EQ(file.size(), 1024 + qint64(u32At(file, 16)) * kWidth * 3 * kHeight);
}

} // namespace
