/*
 * Drives a FileOut on a manual engine and clock, then reads back the finished or part file and
 * checks its bytes. Recording wires the pieces together: frames enter its queue, a kick and an
 * engine run get them written, and stop finishes the file. Frames follow a seeded pattern, so the
 * expected bytes are computed again, not stored. A file is a 1024-byte head block, starting with a
 * 77-byte header, followed by frames of equal size.
 */
#include "Crc16.h"
#include "MessageEngine.h"
#include "output/FileOut.h"
#include "output/FrameQueue.h"
#include "output/tests/FramePictures.h"
#include "output/tests/RecordingTestFiles.h"
#include "WaitUntil.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <utility>
#include <sys/resource.h>

namespace {

// Counts the events every registered object receives.
class EventCounter : public IWorkEvent {
public:
    int start() override { return 0; }
    int work() override { return 0; }
    bool onEvent(int type, void*) override
    {
        // Other event types go uncounted, so a test can demand exactly zero failures.
        if (type == FileOut::OutputFailedEvent)
            ++failures;
        return true;
    }
    void stop() override {}

    int failures = 0;
};

// A FileOut driven as its VideoOut drives it: registered with a manual engine,
// kicked when frames are ready, unregistered and finished when it stops.
struct Recording {
    explicit Recording(int64_t limit = FileOut::DefaultSegmentLimit) : out(new FileOut(limit))
    {
        // Set before open, so the time in the header is a known value; tests look for it at offset
        // 5.
        clock.setCalendarSeconds(1700000123);
        engine.init(0);
        engine.registerObject(&events, 0);
        // The fixture's own reference keeps out valid until the destructor, whatever the engine
        // does with the object meanwhile.
        out->addRef();
    }
    ~Recording()
    {
        // Shut down while events, queue and out still exist, since the engine has worked with all
        // three.
        engine.shutdown();
        out->release();
    }

    int open(const QString& path)
    {
        const int rc = out->open(&engine, &queue, path, 0);
        // After a failed open the output stays unregistered, so a test can still query its state
        // and error text.
        if (rc == 0) {
            engine.registerObject(out, 0);
            engine.runPending();
        }
        return rc;
    }
    void record(int width, int height, unsigned seed)
    {
        // The frame must be queued before the kick. The engine run then writes it before record
        // returns, so tests may read the part file or restore process limits right afterwards.
        queue.putReady(patternFrame(width, height, seed));
        out->kick();
        engine.runPending();
    }
    void stop()
    {
        // Unregistered first, so the engine has no more work for the output while close writes the
        // frames still queued. The last run handles what the engine has pending.
        engine.unregisterObject(out, 0);
        out->close();
        engine.runPending();
    }

    // The engine keeps to this clock, so the clock is declared first: it is built before the
    // engine and destroyed after it.
    ManualClock clock;
    MessageEngine engine{clock};
    FrameQueue queue;
    EventCounter events;
    FileOut* out;
};

// The CRC covers the 75 bytes in front of it and is stored at offset 75, so it is not part of its
// own sum.
uint16_t crcOfHeader(const QByteArray& file)
{
    return Crc16::GetCRC(file.constData(), 75);
}

} // namespace

TEST(FileOut, ThreeFramesAt1024x128AreStoredByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("KV_P7.bp");
    Recording rec;
    ASSERT_EQ(rec.open(path), 0);
    for (unsigned seed = 1; seed <= 3; ++seed)
        rec.record(1024, 128, seed);
    rec.stop();

    const QByteArray file = readWholeFile(path);
    // 1024 * 128 pixels at 3 bytes each; a row of 3072 bytes is already a multiple of 4 and needs
    // no padding.
    const int frame = 393216;
    ASSERT_EQ(file.size(), 1024 + 3 * frame);
    const uint8_t magic[] = {0xBB, 0xAA, 0x01, 0x02, 0x01};
    EXPECT_EQ(std::memcmp(file.constData(), magic, sizeof magic), 0);
    EXPECT_EQ(i64At(file, 5), 1700000123);
    EXPECT_EQ(u16At(file, 13), 77);
    EXPECT_EQ(uint8_t(file[15]), 2);
    EXPECT_EQ(u32At(file, 16), 3u);
    EXPECT_EQ(u16At(file, 20), 0x4D42);
    // 77 + 3 * 393216: the size field counts the header and the frames but not the 947 zero bytes
    // that fill the head block.
    EXPECT_EQ(u32At(file, 22), 1179725u);
    EXPECT_EQ(u32At(file, 26), 0u);
    EXPECT_EQ(u32At(file, 30), 77u);
    EXPECT_EQ(u32At(file, 34), 40u);
    EXPECT_EQ(u32At(file, 38), 1024u);
    EXPECT_EQ(u32At(file, 42), 128u);
    EXPECT_EQ(u16At(file, 46), 1);
    EXPECT_EQ(u16At(file, 48), 24);
    EXPECT_EQ(u32At(file, 50), 0u);
    EXPECT_EQ(u32At(file, 54), uint32_t(frame));
    EXPECT_EQ(file.mid(58, 16), QByteArray(16, '\0'));
    EXPECT_EQ(uint8_t(file[74]), 1);
    EXPECT_EQ(u16At(file, 75), crcOfHeader(file));
    EXPECT_EQ(file.mid(77, 947), QByteArray(947, '\0'));
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const auto expected = storedPattern(1024, 128, seed);
        EXPECT_EQ(std::memcmp(file.constData() + 1024 + (seed - 1) * frame, expected.data(), frame), 0) << seed;
    }
    EXPECT_EQ(rec.events.failures, 0);
}

TEST(FileOut, RowsArePaddedAndFramesStillQueuedAtStopAreWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("odd.bp");
    Recording rec;
    ASSERT_EQ(rec.open(path), 0);
    // A row of 101 pixels takes 303 bytes, padded to 304, so a frame is 1520 bytes and the second
    // one starts at 2544.
    rec.queue.putReady(patternFrame(101, 5, 1));
    rec.queue.putReady(patternFrame(101, 5, 2)); // never kicked: still queued when the recording stops
    rec.stop();

    const QByteArray file = readWholeFile(path);
    ASSERT_EQ(file.size(), 1024 + 2 * 304 * 5);
    EXPECT_EQ(u32At(file, 16), 2u);
    EXPECT_EQ(u32At(file, 54), 304u * 5);
    const auto second = storedPattern(101, 5, 2);
    EXPECT_EQ(std::memcmp(file.constData() + 1024 + 1520, second.data(), second.size()), 0);
}

TEST(FileOut, ARecordingStoppedBeforeAnyFrameIsAnEmptyValidFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.bp");
    Recording rec;
    ASSERT_EQ(rec.open(path), 0);
    EXPECT_FALSE(QFile::exists(path)) << "the file appears once it is finished";
    rec.stop();
    const QByteArray file = readWholeFile(path);
    ASSERT_EQ(file.size(), 1024);
    EXPECT_EQ(u32At(file, 16), 0u);
    // Without a frame the size field is the bare 77 and the picture size is 0 x 0, yet the head
    // block is complete and its CRC holds.
    EXPECT_EQ(u32At(file, 22), 77u);
    EXPECT_EQ(u32At(file, 38), 0u);
    EXPECT_EQ(u32At(file, 42), 0u);
    EXPECT_EQ(u16At(file, 75), crcOfHeader(file));
}

TEST(FileOut, ContinuesInNumberedFilesAndOnlyTheLastIsMarkedLast)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("roll.bp");
    const int frame = 304 * 5;
    // The limit is 1024 + 2 * 1520 = 4064, which two frames fill exactly. A third would end at
    // 5584, so it goes to the next file.
    Recording rec(1024 + 2 * frame); // two frames a file
    ASSERT_EQ(rec.open(path), 0);
    for (unsigned seed = 1; seed <= 5; ++seed)
        rec.record(101, 5, seed);
    rec.stop();

    struct Expect {
        QString name;
        uint32_t frames;
        uint8_t last;
    } files[] = {{path, 2, 0}, {path + "2", 2, 0}, {path + "3", 1, 1}};
    // The seed runs on across the files (1 and 2, 3 and 4, then 5), so a frame lost or doubled at
    // a change of file shows up.
    unsigned seed = 1;
    for (const Expect& e : files) {
        const QByteArray file = readWholeFile(e.name);
        ASSERT_EQ(file.size(), 1024 + int(e.frames) * frame) << e.name.toStdString();
        EXPECT_EQ(u32At(file, 16), e.frames);
        EXPECT_EQ(u32At(file, 22), 77 + e.frames * frame);
        EXPECT_EQ(u32At(file, 38), 101u);
        EXPECT_EQ(uint8_t(file[74]), e.last) << e.name.toStdString();
        EXPECT_EQ(u16At(file, 75), crcOfHeader(file));
        EXPECT_EQ(i64At(file, 5), 1700000123) << "continued files keep the recording's time";
        for (uint32_t i = 0; i < e.frames; ++i, ++seed) {
            const auto expected = storedPattern(101, 5, seed);
            EXPECT_EQ(std::memcmp(file.constData() + 1024 + i * frame, expected.data(), frame), 0) << seed;
        }
    }
    EXPECT_FALSE(QFile::exists(path + "4"));
}

// The recording is written as a part file: an earlier recording of the same name
// stays as it was until the new one is finished.
TEST(FileOut, AnEarlierRecordingStaysUntilTheNewOneIsFinished)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("KV_P7.bp");
    {
        // The enclosing scope closes this file, which puts its text on disk before the recording
        // opens.
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier recording");
    }
    Recording rec;
    ASSERT_EQ(rec.open(path), 0);
    rec.record(101, 5, 1);
    rec.record(101, 5, 2);
    EXPECT_EQ(readWholeFile(path), "earlier recording");
    // Read before stop, so the header must already count both frames. Unless exactly one part file
    // exists, partFileOf gives an empty name and the check refuses the empty content.
    const RecordingCheck partial = checkRecording(readWholeFile(partFileOf(path)));
    EXPECT_TRUE(partial.accepted) << partial.fault;
    EXPECT_EQ(partial.frames, 2u);

    rec.stop();
    EXPECT_TRUE(partFilesOf(path).isEmpty());
    const RecordingCheck finished = checkRecording(readWholeFile(path));
    ASSERT_TRUE(finished.accepted) << finished.fault;
    EXPECT_EQ(finished.frames, 2u);
}

// A recorder killed mid-way leaves its part file with every frame written before
// the kill, and a header that counts them.
TEST(FileOut, ARecorderKilledMidWayLeavesAValidPartFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("killed.bp");
    const int frames = 7;
    QProcess recorder;
    recorder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A separate process, because the kill has to end the recorder without running its closing
    // code.
    recorder.start(QStringLiteral(RECORD_PROBE_PATH), {path, QString::number(frames)});
    ASSERT_TRUE(recorder.waitForStarted(hangDeadlineMs()));
    // Ends at a whole line, at the deadline or when the probe exits early; in the last two cases
    // the comparison below fails instead of the test hanging.
    while (!recorder.canReadLine() && recorder.waitForReadyRead(hangDeadlineMs())) {
    }
    ASSERT_EQ(recorder.readLine().trimmed().toStdString(), "recorded " + std::to_string(frames));
    recorder.kill();
    ASSERT_TRUE(recorder.waitForFinished(hangDeadlineMs()));
    EXPECT_EQ(recorder.exitStatus(), QProcess::CrashExit);

    EXPECT_FALSE(QFile::exists(path));
    const QByteArray file = readWholeFile(partFileOf(path));
    const RecordingCheck check = checkRecording(file);
    ASSERT_TRUE(check.accepted) << check.fault;
    ASSERT_EQ(check.frames, uint32_t(frames));
    for (unsigned seed = 1; seed <= unsigned(frames); ++seed) {
        const auto expected = storedPattern(101, 5, seed);
        EXPECT_EQ(std::memcmp(file.constData() + 1024 + (seed - 1) * check.frameBytes, expected.data(), expected.size()), 0)
            << seed;
    }
}

TEST(FileOut, AFileThatCannotBeMadeFailsTheOpen)
{
    QTemporaryDir dir;
    Recording rec;
    // The parent folder does not exist and open is expected not to create it; the error text must
    // name the full path.
    EXPECT_EQ(rec.open(dir.filePath("missing/folder/x.bp")), -1);
    EXPECT_FALSE(rec.out->isOpen());
    EXPECT_TRUE(rec.out->errorString().contains(dir.filePath("missing/folder/x.bp"))) << rec.out->errorString().toStdString();
}

// A real write failure: the file size limit of the process makes write fail.
TEST(FileOut, AFailedWriteIsPostedAsOutputFailed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("full.bp");
    Recording rec;
    ASSERT_EQ(rec.open(path), 0);

    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Passing the size limit raises SIGXFSZ, which by default ends the process; with the signal
    // ignored, write returns an error instead.
    auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 4096 bytes cannot hold a frame of 393216. Just the soft limit is lowered, so it can be
    // raised again without privileges.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    rec.record(1024, 128, 1);
    // Limit and signal handling belong to the whole process, so both are put back before stop
    // writes to the file and before other tests run.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_GE(rec.events.failures, 1);
    rec.stop();
}

// A frame cut off by a failed write is left out: the frames written after it stay
// where the header's count says they are.
TEST(FileOut, AFrameCutOffByAFailedWriteIsLeftOut)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cut.bp");
    Recording rec;
    ASSERT_EQ(rec.open(path), 0);
    rec.record(101, 5, 1);
    const qint64 frameBytes = qint64(storedPattern(101, 5, 1).size());

    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 1024 + 1520 + 760 = 3304, so the second frame has room for half its bytes: a write cut
    // short, not one refused from its first byte.
    small.rlim_cur = rlim_t(1024 + frameBytes + frameBytes / 2);
    setrlimit(RLIMIT_FSIZE, &small);
    rec.record(101, 5, 2);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
    EXPECT_GE(rec.events.failures, 1);

    // With the limit lifted, this frame must land at offset 2544, over the remains of the cut one.
    rec.record(101, 5, 3);
    rec.stop();
    const QByteArray file = readWholeFile(path);
    const RecordingCheck check = checkRecording(file);
    ASSERT_TRUE(check.accepted) << check.fault;
    ASSERT_EQ(check.frames, 2u);
    EXPECT_EQ(file.size(), 1024 + 2 * frameBytes);
    // Pairs the place in the file with the seed: the frame of seed 3 follows that of seed 1, and
    // seed 2 is gone.
    for (const auto& [index, seed] : {std::pair<int, unsigned>{0, 1}, {1, 3}}) {
        const auto expected = storedPattern(101, 5, seed);
        EXPECT_EQ(std::memcmp(file.constData() + 1024 + index * frameBytes, expected.data(), expected.size()), 0)
            << "frame " << index;
    }
}
