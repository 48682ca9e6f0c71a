#include "FrameBlockReader.h"
#include "FrameBlockWriter.h"
#include "FramePattern.h"
#include "MessageEngine.h"
#include "output/DataOut.h"
#include "output/IFrameMaker.h"
#include "output/tests/RecordingTestFiles.h"
#include "output/VideoOut.h"
#include "ProbeProcess.h"
#include "records/RECORD_INFO.h"
#include "surface/DisplaySub.h"
#include "UniqueName.h"
#include "WaitUntil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// A 1024 x 128 surface whose frames a VideoOut takes, driven by a manual engine.
struct SurfaceOutput {
    explicit SurfaceOutput(const RECORD_INFO* recording = nullptr)
    {
        engine.init(0);
        surface.open(nullptr, true, QRect(0, 0, 1024, 128));
        out = new VideoOut(&engine, &surface, recording);
        out->addRef();
        out->setBlockName(QString::fromStdString(blockName));
    }
    ~SurfaceOutput()
    {
        engine.shutdown();
        out->release();
    }

    // Draws a new picture of the pattern and commits it, as a frame loop would.
    void draw(unsigned seed)
    {
        QImage& back = surface.beginDraw();
        uchar* bits = back.bits();
        for (size_t i = 0; i < size_t(back.sizeInBytes()); ++i)
            bits[i] = framePatternByte(i, seed);
        surface.endDraw(true);
        surface.present(nullptr);
    }
    // Opens the output and runs its start; then reader opens the block.
    void openFor(ipc::FrameBlockReader& reader)
    {
        ASSERT_EQ(out->open(), 0);
        engine.runPending();
        ASSERT_TRUE(reader.open()) << reader.errorString();
    }
    void stop()
    {
        out->close();
        engine.runPending();
    }

    ManualClock clock;
    MessageEngine engine{clock};
    DisplaySub surface;
    VideoOut* out;
    std::string blockName = uniqueName("VO");
};

} // namespace

TEST(VideoOut, AReaderProcessGetsEachNewFrameOnceAndSeesTheOutputClose)
{
    SurfaceOutput o;
    ASSERT_EQ(o.out->open(), 0);
    EXPECT_EQ(o.out->open(), 0) << "open already";
    EXPECT_TRUE(o.engine.isRegistered(o.out));
    ProbeProcess reader({"read", QString::fromStdString(o.blockName)});
    ASSERT_EQ(reader.readLine(), "opened size=524416 state=1 interval=40 event=" + o.blockName + "_event mutex="
            + o.blockName + "_mutex");

    o.engine.runPending();
    o.draw(7);
    o.engine.advance(1);
    EXPECT_EQ(reader.ask("frame 7 10000"), "frame type=0 w=1024 h=128 bpl=4096 planes=1 bpp=32 bits=0 pattern=ok");
    o.engine.advance(40);
    EXPECT_EQ(reader.ask("frame 7 0"), "frame timeout") << "no new picture, no new frame";
    o.draw(8);
    o.engine.advance(40);
    EXPECT_EQ(reader.ask("frame 8 10000"), "frame type=0 w=1024 h=128 bpl=4096 planes=1 bpp=32 bits=0 pattern=ok");

    o.stop();
    EXPECT_EQ(reader.ask("state"), "state=-1");
    EXPECT_TRUE(reader.quit());
}

// A material thread commits whole pictures of one value each, rising, while the
// engine thread publishes them and a reader process copies them out of the block:
// the reader sees each picture whole, never part of one and part of the next, and
// never an older one after a newer.
TEST(VideoOut, AFrameDrawnWhileAnotherIsPublishedNeverTears)
{
    SurfaceOutput o;
    ASSERT_EQ(o.out->open(), 0);
    ProbeProcess reader({"read", QString::fromStdString(o.blockName)});
    ASSERT_EQ(reader.readLine().rfind("opened", 0), 0u);
    std::atomic<bool> running{true};

    std::thread material([&] {
        for (uint32_t value = 1; running; ++value) {
            QImage& back = o.surface.beginDraw();
            auto* pixels = reinterpret_cast<uint32_t*>(back.bits());
            std::fill(pixels, pixels + back.width() * back.height(), value);
            o.surface.endDraw(true);
            o.surface.present(nullptr);
            // The next one once this one is taken, as a frame loop draws: the surface
            // lock is not fair, so a thread drawing flat out can keep the publisher out.
            while (running && o.surface.isReady())
                std::this_thread::yield();
        }
    });
    std::thread engine([&] {
        while (running)
            o.out->work();
    });
    const std::string seen = reader.ask("whole 200 10000", 60000);
    running = false;
    material.join();
    engine.join();
    EXPECT_EQ(seen, "whole read=200 torn=0 older=0");
    o.stop();
    EXPECT_TRUE(reader.quit());
}

TEST(VideoOut, PausingStopsTheFramesAndResumingBringsThemBack)
{
    SurfaceOutput o;
    ipc::FrameBlockReader reader(o.blockName);
    ASSERT_NO_FATAL_FAILURE(o.openFor(reader));

    o.out->pause();
    EXPECT_EQ(reader.interval(), 0);
    o.engine.advance(40); // this work returns 0: no further calls
    o.draw(1);
    o.engine.advance(400);
    EXPECT_FALSE(reader.waitForFrame(0));

    o.out->resume();
    EXPECT_EQ(reader.interval(), 40);
    o.engine.advance(0);
    EXPECT_TRUE(reader.waitForFrame(0));
    o.stop();
}

// A process of the same user cuts the frame block to nothing while the output runs
// and grows it back: the frames that come meanwhile fail, the output goes on, and
// the first frame after makes the block whole again, its header with it.
TEST(VideoOut, ABlockCutToNothingWhileItRunsIsWholeAgainOnceGrownBack)
{
    SurfaceOutput o;
    ipc::FrameBlockReader reader(o.blockName);
    ASSERT_NO_FATAL_FAILURE(o.openFor(reader));
    const int fd = ::shm_open(("/" + o.blockName).c_str(), O_RDWR, 0);
    ASSERT_GE(fd, 0);
    struct stat st {};
    ASSERT_EQ(::fstat(fd, &st), 0);
    o.draw(1);
    o.engine.advance(40);
    EXPECT_TRUE(reader.waitForFrame(0));

    ASSERT_EQ(::ftruncate(fd, 0), 0);
    o.draw(2);
    o.engine.advance(40);
    ASSERT_EQ(::ftruncate(fd, st.st_size), 0);
    o.draw(3);
    o.engine.advance(40);

    EXPECT_EQ(reader.state(), ipc::FrameBlockLayout::StateLive);
    EXPECT_EQ(reader.interval(), 40);
    ipc::FrameBitmap bitmap;
    std::vector<unsigned char> read;
    ASSERT_TRUE(reader.readFrame(bitmap, read, hangDeadlineMs())) << reader.errorString();
    EXPECT_EQ(bitmap.width, 1024);
    EXPECT_TRUE(read == framePattern(1024 * 128 * 4, 3)) << "the frame after the cut is whole";
    ::close(fd);
    o.stop();
}

TEST(VideoOut, OpenedAgainBeforeItsStopCameThroughItKeepsPublishing)
{
    SurfaceOutput o;
    ASSERT_EQ(o.out->open(), 0);
    o.engine.runPending();
    ipc::FrameBlockReader first(o.blockName);
    ASSERT_TRUE(first.open());

    o.out->close();
    EXPECT_EQ(first.state(), ipc::FrameBlockLayout::StateClosed) << "closed at once, not by the engine later";
    ASSERT_EQ(o.out->open(), 0); // the stops are still queued
    o.engine.runPending();
    ipc::FrameBlockReader reader(o.blockName);
    ASSERT_TRUE(reader.open());
    EXPECT_EQ(reader.state(), ipc::FrameBlockLayout::StateLive);
    o.draw(3);
    o.engine.advance(1);
    EXPECT_TRUE(reader.waitForFrame(0));
    o.stop();
    EXPECT_EQ(reader.state(), ipc::FrameBlockLayout::StateClosed);
}

TEST(VideoOut, AFailedOpenLeavesItClosedAndALaterOpenSucceeds)
{
    SurfaceOutput o;
    {
        ipc::FrameBlockWriter other(o.blockName);
        ASSERT_TRUE(other.open(64));
        EXPECT_EQ(o.out->open(), -1);
        EXPECT_FALSE(o.out->isOpen());
        EXPECT_FALSE(o.engine.isRegistered(o.out));
    }
    EXPECT_EQ(o.out->open(), 0);
    EXPECT_EQ(o.out->dataOut()->interval(), 40);
    o.stop();
}

TEST(VideoOut, WithRecordingSettingsItRecordsAndPausingDoesNotPauseTheRecording)
{
    QTemporaryDir dir;
    RECORD_INFO settings;
    settings.outputPath = dir.filePath("screen.bp").toStdString();
    SurfaceOutput o(&settings);
    ASSERT_EQ(o.out->open(), 0);
    EXPECT_TRUE(o.out->dataOut()->isFile());
    o.engine.runPending();
    o.out->pause();
    EXPECT_EQ(o.out->dataOut()->interval(), 40);
    o.draw(1);
    o.engine.advance(40);
    o.draw(2);
    o.engine.advance(40);
    o.stop();

    const QByteArray file = readWholeFile(dir.filePath("screen.bp"));
    ASSERT_EQ(file.size(), 1024 + 2 * 393216);
    EXPECT_EQ(u32At(file, 16), 2u);
}

TEST(VideoOut, AnEmptyRecordingPathRecordsIntoTheDataFolder)
{
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    RECORD_INFO settings;
    settings.outputPath.clear();
    {
        SurfaceOutput o(&settings);
        ASSERT_EQ(o.out->open(), 0);
        o.stop();
    }
    qputenv("HOME", savedHome);
    EXPECT_EQ(readWholeFile(home.filePath("Documents/KVLEDDataV5/KV_P7.bp")).size(), 1024);
}

// The output keeps its 40 ms from one due time to the next however long a frame
// takes to make; only a frame later than a whole period starts the count again.
TEST(VideoOut, FramesFallDueEvery40MsHoweverLongEachTakes)
{
    // Each frame takes 7 ms of the clock, the fifth 100 ms; notes when each began.
    struct SlowMaker : IFrameMaker {
        explicit SlowMaker(ManualClock& clock) : clock(clock) {}
        void makeFrame() override
        {
            began.push_back(clock.tickMs());
            clock.advance(began.size() == 5 ? 100 : 7);
        }
        QRegion changedSince(qint64, const QImage& now) const override { return QRegion(now.rect()); }
        ManualClock& clock;
        std::vector<int64_t> began;
    };
    SurfaceOutput o;
    SlowMaker maker(o.clock);
    o.out->setFrameMaker(&maker);
    ASSERT_EQ(o.out->open(), 0);
    o.engine.runPending();
    o.engine.advance(400);
    ASSERT_GE(maker.began.size(), 8u);
    std::vector<int64_t> gaps;
    for (size_t i = 1; i < 8; ++i)
        gaps.push_back(maker.began[i] - maker.began[i - 1]);
    // The frame after the stall is made at once, and the count starts from it.
    EXPECT_EQ(gaps, (std::vector<int64_t>{40, 40, 40, 40, 101, 40, 40}));
    o.out->setFrameMaker(nullptr);
    o.stop();
}

// An output opened again within a period of its last frame counts its frames from the
// new run's first, not from the old run's due time.
TEST(VideoOut, ARunOpenedAgainWithinAPeriodKeepsItsOwnPeriod)
{
    struct Maker : IFrameMaker {
        explicit Maker(ManualClock& clock) : clock(clock) {}
        void makeFrame() override { began.push_back(clock.tickMs()); }
        QRegion changedSince(qint64, const QImage& now) const override { return QRegion(now.rect()); }
        ManualClock& clock;
        std::vector<int64_t> began;
    };
    SurfaceOutput o;
    Maker maker(o.clock);
    o.out->setFrameMaker(&maker);
    ASSERT_EQ(o.out->open(), 0);
    o.engine.runPending();
    o.engine.advance(90);
    o.stop();
    maker.began.clear();
    ASSERT_EQ(o.out->open(), 0);
    o.engine.runPending();
    o.engine.advance(130);
    ASSERT_GE(maker.began.size(), 3u);
    EXPECT_EQ(maker.began[1] - maker.began[0], 40);
    EXPECT_EQ(maker.began[2] - maker.began[1], 40);
    o.out->setFrameMaker(nullptr);
    o.stop();
}
