/*
 * Drives an ImageSendThread over a veth pair and judges it by what comes out: progress and finish
 * signals in the pacing tests, raw frames at the peer socket in the others. Pictures are offered
 * one by one and the thread is waited idle after each, so signals and frames can be assigned to a
 * run. Commands queued beforehand leave in place of the empty leading frames once enough pictures
 * have gone. The peer socket keeps its place between reads, so tests that look at frames of
 * several runs read each run's frames before the next. Further tests cover a picture held in
 * flight, an adapter not yet open and a link taken down.
 */
#include "AdapterOnVethTest.h"
#include "IPictureRows.h"
#include "ImageSendThread.h"
#include "LinkCapture.h"
#include "PcapAdapter.h"
#include "RawVethLink.h"
#include "RawTestSupport.h"

#include "Crc16.h"
#include "MessageLog.h"

#include <QImage>
#include <QLoggingCategory>
#include <QProcess>
#include <QSignalSpy>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>

#include <gtest/gtest.h>

namespace {

// The pacing, watched through the progress signals of runs on an open adapter.
class ImageSendPacingTest : public AdapterOnVethTest {
protected:

    // Offers picture n times, waiting for each run; returns the runs after which
    // a progress or finish signal came.
    std::vector<int> run(int n, const QImage& picture = QImage(1, 1, QImage::Format_RGB32))
    {
        std::vector<int> signalled;
        for (int i = 1; i <= n; ++i) {
            // Both spies are summed, so a run is listed once whichever signal it raised. The wait
            // for idle has to come before the second sum, or a signal of run i could be booked on
            // run i + 1.
            const int before = ratio.count() + finished.count();
            thread.takePicture(&picture);
            EXPECT_TRUE(thread.waitUntilIdle(5000));
            if (ratio.count() + finished.count() != before)
                signalled.push_back(i);
        }
        // Runs are numbered from 1 within this call, not over the life of the thread: {26} from a
        // second call means the 26th picture of that call.
        return signalled;
    }

    // The ASSERT leaves only this helper, so after a failed queueing the test itself goes on.
    void queue(uchar command, int count = 1)
    {
        const uchar payload[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(thread.queueCommand(payload, sizeof payload, command, 0xFF, 0), 0);
    }

    // Built before SetUp opens the adapter, so the thread starts on a closed one. It must stay a
    // member of the derived fixture: members here are destroyed before those of the base, so the
    // thread ends while the adapter still exists.
    ImageSendThread thread{adapter};
    QSignalSpy ratio{&thread, &ImageSendThread::signalProcessRatio};
    QSignalSpy finished{&thread, &ImageSendThread::signalProcessFinished};
};

TEST_F(ImageSendPacingTest, TenCommandsGoOneEvery26PicturesWithProgress)
{
    queue(0x21, 10);
    std::vector<int> expectedRuns;
    // One command per 26 pictures: signals are due after runs 26, 52 and so on up to 260, which is
    // why exactly 260 pictures are offered.
    for (int k = 1; k <= 10; ++k)
        expectedRuns.push_back(26 * k);
    EXPECT_EQ(run(260), expectedRuns);
    // Ten commands give nine progress signals, (10, 0) to (10, 8), and the tenth gives the finish
    // signal instead. The second number is thus one behind the commands gone, counting the one
    // just sent.
    ASSERT_EQ(ratio.count(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(ratio[i], (QList<QVariant>{10, i}));
    EXPECT_EQ(finished.count(), 1);
}

// The command just sent decides the gap to the next. Here 0x40 leaves at 26 and 28 and 0x28 at 30,
// each followed two pictures later; the first 0x01 leaves at 32 and the second only a full 26
// later, at 58.
TEST_F(ImageSendPacingTest, FirmwareBlocksAndReadBacksLetTheNextCommandGoTwoPicturesLater)
{
    queue(0x40, 2);
    queue(0x28);
    queue(0x01, 2);
    EXPECT_EQ(run(60), (std::vector<int>{26, 28, 30, 32, 58}));
}

TEST_F(ImageSendPacingTest, DisabledRunsSendNothingAndDoNotCount)
{
    queue(0x01);
    thread.setEnabled(false);
    // Thirty is more than the 26 a command waits for, so a disabled thread that still counted
    // would show here. The full 26 needed after enabling prove that none of the thirty was
    // remembered.
    EXPECT_TRUE(run(30).empty());
    thread.setEnabled(true);
    EXPECT_EQ(run(26), (std::vector<int>{26}));
}

TEST_F(ImageSendPacingTest, RefusedAndOversizedPicturesStillCarryTheCommands)
{
    // One picture has 24 bits a pixel, the other is one row above the limit. Either is refused as
    // a picture, yet its run must count, or a bad picture would hold up the commands behind it.
    const QImage notThirtyTwoBits(2, 2, QImage::Format_RGB888);
    const QImage tooTall(2, PictureBuffer::kMaxHeight + 1, QImage::Format_RGB32);
    for (const QImage* picture : {&notThirtyTwoBits, &tooTall}) {
        queue(0x01);
        const int before = finished.count();
        // The count starts over after each command, so the second picture also needs its full 26
        // runs. With a single command queued, the only signal is the finish.
        EXPECT_EQ(run(26, *picture), (std::vector<int>{26}));
        EXPECT_EQ(finished.count(), before + 1);
    }
}

TEST_F(ImageSendPacingTest, OnceTheExitFlagIsSetOnlyTheClosingPictureRuns)
{
    // Brings the count to one short of a command, so that the very next picture that runs has to
    // carry it. A finish signal then tells whether that picture ran at all.
    run(25);
    queue(0x01);
    thread.setIsExit(true);
    const QImage picture(1, 1, QImage::Format_RGB32);
    thread.takePicture(&picture);
    ASSERT_TRUE(thread.waitUntilIdle(5000));
    EXPECT_EQ(finished.count(), 0) << "ordinary pictures stop once the exit flag is set";
    thread.takeLastPicture(&picture);
    ASSERT_TRUE(thread.waitUntilIdle(5000));
    EXPECT_EQ(finished.count(), 1) << "the closing picture still goes";
}

TEST_F(ImageSendPacingTest, CommandsQueuedBeyondEightHundredCountAsDone)
{
    // 800 + 5 = 805 commands, all accepted with 0, since the helper asserts it even for those
    // beyond the limit. The first signal would read (805, 0) if none had been dropped.
    queue(0x01, CommandQueue::kMaxWaiting + 5);
    EXPECT_EQ(run(26), (std::vector<int>{26}));
    ASSERT_EQ(ratio.count(), 1);
    EXPECT_EQ(ratio[0], (QList<QVariant>{805, 4})) << "the four dropped ones count as done";
}

// Over a veth pair in a namespace of the test's own.
class ImageSendOverVethTest : public AdapterOnVethTest {
protected:
    // Returns with the run over, so the picture may be changed or destroyed by the caller
    // afterwards, even a temporary.
    void send(const QImage& picture)
    {
        thread.takePicture(&picture);
        ASSERT_TRUE(thread.waitUntilIdle(10000));
    }

    ImageSendThread thread{adapter};
};

TEST_F(ImageSendOverVethTest, EachPictureArrivesAsFourEmptyFramesAndItsRows)
{
    // The widths sit around the 320 pixel limit of a row frame: 320 fills one, 321 needs a second
    // with a single pixel, 641 a third, and 1024 ends in a fourth of 64 pixels. The 0 x 0 picture
    // has no rows and leaves just the four leading frames.
    for (const QSize& size : {QSize(320, 2), QSize(321, 2), QSize(1, 1), QSize(0, 0), QSize(641, 3), QSize(1024, 4)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const QImage picture = LinkCapture::patternedPicture(size.width(), size.height());
        send(picture);
        const int expected = LinkCapture::framesOfPicture(size.width(), size.height());
        const std::vector<QByteArray> frames = LinkCapture::frames(link.peer(), expected);
        ASSERT_EQ(static_cast<int>(frames.size()), expected);
        EXPECT_TRUE(LinkCapture::quiet(link.peer())) << "more frames than the picture has";
        EXPECT_EQ(LinkCapture::checkEmptyFrames(frames, 0).toStdString(), "");
        EXPECT_EQ(LinkCapture::checkRows(frames, 4, picture).toStdString(), "");
    }
}

// The same picture again, unchanged, goes out as it went before; changed in
// place, or another of its size, goes out changed, at once.
TEST_F(ImageSendOverVethTest, ThePictureAgainGoesOutAsItIsAndAChangedOneChanged)
{
    QImage picture = LinkCapture::patternedPicture(400, 3);
    const int expected = LinkCapture::framesOfPicture(picture.width(), picture.height());
    // Reads exactly the frames of one run, 4 + 3 * 2 = 10 for 400 x 3, which also empties the
    // socket for the next call. The result is empty when the rows match the picture offered.
    const auto sendsAsItIs = [&](const QImage& offered) {
        send(offered);
        return LinkCapture::checkRows(LinkCapture::frames(link.peer(), expected), 4, offered).toStdString();
    };
    EXPECT_EQ(sendsAsItIs(picture), "");
    EXPECT_EQ(sendsAsItIs(picture), "") << "again";
    // The last pixel of the last row, so the change lies in the last frame of the run alone.
    picture.setPixel(399, 2, qRgb(1, 2, 3));
    EXPECT_EQ(sendsAsItIs(picture), "") << "changed in place";
    EXPECT_EQ(sendsAsItIs(picture.mirrored(true, false)), "") << "another";
    EXPECT_EQ(sendsAsItIs(picture), "") << "the first again";
    EXPECT_TRUE(LinkCapture::quiet(link.peer()));
}

TEST_F(ImageSendOverVethTest, APictureLargerThanTheSendQueueArrivesWhole)
{
    // 3604 frames of up to 974 bytes: more than the 3 MB send queue holds.
    const QImage picture = LinkCapture::patternedPicture(1920, 600);
    send(picture);
    // 1920 pixels take six frames a row: 4 + 600 * 6 = 3604.
    const int expected = LinkCapture::framesOfPicture(1920, 600);
    const std::vector<QByteArray> frames = LinkCapture::frames(link.peer(), expected);
    ASSERT_EQ(static_cast<int>(frames.size()), expected);
    EXPECT_TRUE(LinkCapture::quiet(link.peer()));
    EXPECT_EQ(LinkCapture::checkRows(frames, 4, picture).toStdString(), "");
}

TEST_F(ImageSendOverVethTest, ATallPictureGoesOutWithWrappedRowNumbersBehindAQueuedCommand)
{
    const uchar payload[4] = {4, 3, 2, 1};
    ASSERT_EQ(thread.queueCommand(payload, sizeof payload, 0x21, 0xFF, 0), 0);
    const QImage small = LinkCapture::patternedPicture(1, 1);
    const int perSmall = LinkCapture::framesOfPicture(1, 1);
    // Twenty-five small pictures use up the wait of the queued command, so the tall one is the
    // 26th and leads with it. Their frames are read off here, or they would stand in front of the
    // tall picture's.
    for (int run = 1; run < 26; ++run) {
        send(small);
        ASSERT_EQ(static_cast<int>(LinkCapture::frames(link.peer(), perSmall).size()), perSmall);
    }
    const QImage tall = LinkCapture::patternedPicture(2, 5000);
    send(tall);
    const int expected = LinkCapture::framesOfPicture(2, 5000);
    const std::vector<QByteArray> frames = LinkCapture::frames(link.peer(), expected);
    ASSERT_EQ(static_cast<int>(frames.size()), expected);
    EXPECT_TRUE(LinkCapture::quiet(link.peer()));
    for (int copy = 0; copy < 4; ++copy) {
        const QByteArray& frame = frames[static_cast<size_t>(copy)];
        ASSERT_EQ(frame.size(), 1038);
        EXPECT_EQ(static_cast<uchar>(frame[0]), 0xC1);
        EXPECT_EQ(frame[1], copy);
        EXPECT_EQ(static_cast<uchar>(frame[9]), 0x21) << "the queued command leads the tall picture";
    }
    EXPECT_EQ(LinkCapture::checkRows(frames, 4, tall).toStdString(), "");
    // At two pixels wide each row is one frame, so row r is at index 4 + r. The row number has 12
    // bits: 4095 is the last before it wraps, and row 4999 carries 903.
    EXPECT_EQ(frames[4 + 4096].mid(10, 2), QByteArray::fromHex("0000")) << "row 4096 carries row number 0";
}

TEST_F(ImageSendOverVethTest, AQueuedCommandLeadsThe26thPictureFourTimes)
{
    std::vector<uchar> payload(300);
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<uchar>(i * 3 + 1);
    ASSERT_EQ(thread.queueCommand(payload.data(), static_cast<uint>(payload.size()), 0x33, 3, 0x1234), 0);

    const QImage picture = LinkCapture::patternedPicture(2, 1);
    const int perPicture = LinkCapture::framesOfPicture(2, 1);
    for (int run = 1; run <= 26; ++run) {
        SCOPED_TRACE(testing::Message() << "picture " << run);
        send(picture);
        const std::vector<QByteArray> frames = LinkCapture::frames(link.peer(), perPicture);
        ASSERT_EQ(static_cast<int>(frames.size()), perPicture);
        EXPECT_EQ(LinkCapture::checkRows(frames, 4, picture).toStdString(), "");
        // Until its turn the command must leave no trace: the leading frames stay empty for 25
        // pictures.
        if (run < 26) {
            EXPECT_EQ(LinkCapture::checkEmptyFrames(frames, 0).toStdString(), "");
            continue;
        }
        for (int copy = 0; copy < 4; ++copy) {
            const QByteArray& frame = frames[copy];
            ASSERT_EQ(frame.size(), 1038);
            const auto* bytes = reinterpret_cast<const uchar*>(frame.constData());
            // Byte 1 is the copy number, set below, and byte 5 carries the 3 passed to
            // queueCommand.
            QByteArray header = QByteArray::fromHex("c1000100000300");
            header[1] = static_cast<char>(copy);
            EXPECT_EQ(frame.left(7), header);
            // The checksum covers all 1024 bytes after the 14 byte header, the zero padding behind
            // the 300 payload bytes included, and is stored low byte first.
            const uint16_t crc = Crc16::GetCRC(bytes + 14, 1024);
            EXPECT_EQ(bytes[7] | (bytes[8] << 8), crc);
            // After the command byte 0x33 comes 0x1234 cut to 12 bits, high byte first, as 02 34;
            // then the payload length 300 = 0x012C, low byte first, as 2c 01.
            EXPECT_EQ(QByteArray(frame.constData() + 9, 5), QByteArray::fromHex("3302342c01"));
            EXPECT_TRUE(std::equal(payload.begin(), payload.end(), bytes + 14));
            EXPECT_TRUE(std::all_of(bytes + 14 + payload.size(), bytes + 1038, [](uchar b) { return b == 0; }));
        }
    }
    EXPECT_TRUE(LinkCapture::quiet(link.peer()));
}

// A picture read while it is sent, held still until the test lets it go: a run in
// flight, holding the transport's lock, as a big picture does on a busy link.
class RowsHeldWhileRead : public IPictureRows {
public:
    // Never calls the function it is given, so no row is delivered, and returns false once let go.
    // The flag stays set after release, so a read that begins later does not block.
    bool read(const std::function<void(const PixelRows&)>&) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_reading = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_released; });
        return false;
    }
    bool waitUntilRead()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The flag is checked before sleeping, so a read that began before this call is noticed
        // too. False means that none began before the deadline.
        return m_changed.wait_for(lock, std::chrono::milliseconds(hangDeadlineMs()), [this] { return m_reading; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_reading = false;
    bool m_released = false;
};

// The count of waiting commands is read while a picture is being sent, without
// waiting for it (the window's thread reads it at every tick), and follows the
// commands as they leave.
TEST_F(ImageSendOverVethTest, TheWaitingCommandsAreCountedWhileAPictureIsBeingSent)
{
    const uchar payload[4] = {1, 2, 3, 4};
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(thread.queueCommand(payload, sizeof payload, 0x40, 0xFF, uint(i)), 0);
    const auto rows = std::make_shared<RowsHeldWhileRead>();
    thread.takeRows(rows);
    ASSERT_TRUE(rows->waitUntilRead());
    // Read on a thread of its own: a read that waited for the run would hang the test, not fail it.
    std::future<int> counted = std::async(std::launch::async, [this] { return thread.waitingCommands(); });
    const bool answered = counted.wait_for(std::chrono::milliseconds(hangDeadlineMs())) == std::future_status::ready;
    // Must come before the assertions: a failed one returns from the test, and the future's
    // destructor would then wait for a count that may itself be waiting for the held run.
    rows->release();
    ASSERT_TRUE(thread.waitUntilIdle(hangDeadlineMs()));
    ASSERT_TRUE(answered) << "the count waited for the picture being sent";
    EXPECT_EQ(counted.get(), 3);

    const QImage picture = LinkCapture::patternedPicture(2, 1);
    std::vector<int> counts;
    // Only changes are recorded, so the first picture notes 3 and each departure one number less.
    // After the first command the 0x40 ones follow two pictures apart, so two full waits are
    // enough; the bound keeps a stuck command from looping forever.
    for (int run = 0; run < 2 * ImageSendThread::kRunsPerCommand && thread.waitingCommands() > 0; ++run) {
        send(picture);
        if (counts.empty() || counts.back() != thread.waitingCommands())
            counts.push_back(thread.waitingCommands());
    }
    EXPECT_EQ(counts, (std::vector<int>{3, 2, 1, 0}));
}

// A command the cards still need is sent at once: the commands still waiting are
// dropped, the command leaves four times without a picture. Before the adapter
// opens it cannot, and says so: for a program that ends it is dropped, for one that
// goes on it waits alone, first out once the adapter is open, or told as never
// sent when the transport ends before.
TEST_F(ImageSendOverVethTest, ACommandSentNowLeavesAtOnceAndDropsTheWaitingOnes)
{
    const uchar payload[4] = {1, 2, 3, 4};
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(thread.queueCommand(payload, sizeof payload, 0x40, 0xFF, uint(i)), 0);
    const uchar marker[1] = {0};
    // No picture is offered here, so the four frames read below can come only from this call.
    ASSERT_EQ(thread.sendCommandNow(marker, sizeof marker, 0x43, 0xFF, 1), PcapAdapter::Sent);
    EXPECT_EQ(thread.waitingCommands(), 0);
    const std::vector<QByteArray> frames = LinkCapture::frames(link.peer(), 4);
    ASSERT_EQ(frames.size(), 4u);
    for (int copy = 0; copy < 4; ++copy) {
        EXPECT_EQ(uchar(frames[size_t(copy)][9]), 0x43);
        EXPECT_EQ(frames[size_t(copy)][1], copy);
    }
    EXPECT_TRUE(LinkCapture::quiet(link.peer()));

    MessageLog log;
    PcapAdapter notYetOpen;
    auto early = std::make_unique<ImageSendThread>(notYetOpen);
    ASSERT_EQ(early->queueCommand(payload, sizeof payload, 0x40, 0xFF, 0), 0);
    EXPECT_EQ(early->sendCommandNow(marker, sizeof marker, 0x43, 0xFF, 1), PcapAdapter::NotOpen);
    EXPECT_EQ(early->waitingCommands(), 0);
    ASSERT_EQ(early->queueCommand(payload, sizeof payload, 0x40, 0xFF, 0), 0);
    // The waiting 0x40 is dropped here as well, but the 0x43 takes its place, so one command waits
    // instead of none.
    EXPECT_EQ(early->sendCommandNow(marker, sizeof marker, 0x43, 0xFF, 1, ImageSendThread::Unsent::KeptFirst),
              PcapAdapter::NotOpen);
    EXPECT_EQ(early->waitingCommands(), 1) << "the command alone waits";
    // The message is written as the thread is destroyed, so the log is read after this. Its "first
    // 0x43" shows which of the two commands was kept.
    early.reset();
    EXPECT_EQ(log.lines().filter("commands that never went out: 1, the first 0x43").size(), 1)
        << "what never went out is told as the transport ends";
}

// The transport's diagnostics, switched on for one test and kept.
class RawEtherDiagnostics {
public:
    // The log member is built before this body runs and outlives the destructor's body, so it is
    // listening for the whole time the category is on.
    RawEtherDiagnostics() { QLoggingCategory::setFilterRules(QStringLiteral("orvexa.rawether.debug=true")); }
    ~RawEtherDiagnostics() { QLoggingCategory::setFilterRules(QStringLiteral("orvexa.rawether.debug=false")); }
    // Counts from construction on and never resets, so tests compare it with a running total.
    int count(const QString& text) const { return log.lines().filter(text).size(); }

private:
    MessageLog log;
};

bool setLinkUp(const QString& interfaceName, bool up)
{
    return setLink(interfaceName, {up ? QStringLiteral("up") : QStringLiteral("down")});
}

TEST_F(ImageSendOverVethTest, BeforeTheAdapterOpensNothingGoesOutNothingIsLoggedAndCommandsWait)
{
    RawEtherDiagnostics diagnostics;
    PcapAdapter notYetOpen;
    ImageSendThread early{notYetOpen};
    const uchar payload[4] = {1, 2, 3, 4};
    ASSERT_EQ(early.queueCommand(payload, sizeof payload, 0x21, 0xFF, 0), 0);
    const QImage picture = LinkCapture::patternedPicture(2, 1);
    // Forty pictures would be enough to send the command if they counted. After opening, it still
    // takes 26, so runs on a closed adapter neither use up the command nor shorten its wait.
    for (int run = 0; run < 40; ++run) {
        early.takePicture(&picture);
        ASSERT_TRUE(early.waitUntilIdle(10000));
    }
    EXPECT_TRUE(LinkCapture::quiet(link.peer()));
    EXPECT_EQ(diagnostics.count(QStringLiteral("Package send error")), 0);

    ASSERT_EQ(notYetOpen.open(link.localInterface()), 0);
    const int perPicture = LinkCapture::framesOfPicture(2, 1);
    for (int run = 1; run <= 26; ++run) {
        early.takePicture(&picture);
        ASSERT_TRUE(early.waitUntilIdle(10000));
        const std::vector<QByteArray> frames = LinkCapture::frames(link.peer(), perPicture);
        ASSERT_EQ(static_cast<int>(frames.size()), perPicture);
        EXPECT_EQ(static_cast<uchar>(frames[0][9]), run == 26 ? 0x21 : 0x00)
            << "the command waited, and leads the 26th picture sent, run " << run;
    }
}

TEST_F(ImageSendOverVethTest, ALinkThatFailsIsLoggedOnceUntilItSendsAgain)
{
    RawEtherDiagnostics diagnostics;
    const QImage picture = LinkCapture::patternedPicture(641, 3);
    // The second round shows that sending again rearms the message: ten failed pictures add one
    // line each round, so the totals are 1 and then 2.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        ASSERT_TRUE(setLinkUp(link.localInterface(), false));
        for (int run = 0; run < 10; ++run)
            send(picture);
        EXPECT_EQ(diagnostics.count(QStringLiteral("Package send error")), round);
        ASSERT_TRUE(setLinkUp(link.localInterface(), true));
        // A link just set up may not carry frames at once, so pictures are offered until the
        // recovery is logged. Attempts that still fail meanwhile must not add another error line,
        // which is checked after the loop.
        ASSERT_TRUE(processEventsUntil([&] {
            send(picture);
            return diagnostics.count(QStringLiteral("packages sent again")) == round;
        }));
        EXPECT_EQ(diagnostics.count(QStringLiteral("Package send error")), round);
    }
}

TEST_F(ImageSendOverVethTest, ACommandGivenWhileTheLinkIsDownReachesTheCardOnceTheLinkIsBack)
{
    constexpr uchar kCommand = 0x21;
    QSignalSpy finished(&thread, &ImageSendThread::signalProcessFinished);
    const QImage picture = LinkCapture::patternedPicture(2, 1);
    ASSERT_TRUE(setLinkUp(link.localInterface(), false));
    const uchar payload[4] = {1, 2, 3, 4};
    ASSERT_EQ(thread.queueCommand(payload, sizeof payload, kCommand, 0xFF, 0), 0);
    // Two full waits with the link down, so the command has come due and its copies have failed to
    // leave.
    for (int run = 0; run < 2 * ImageSendThread::kRunsPerCommand; ++run)
        send(picture);
    EXPECT_EQ(finished.count(), 0) << "a command whose copies did not leave counts as sent";

    ASSERT_TRUE(setLinkUp(link.localInterface(), true));
    for (int run = 0; run < 3 * ImageSendThread::kRunsPerCommand && finished.isEmpty(); ++run)
        send(picture);
    ASSERT_EQ(finished.count(), 1) << "the command never went once the link was back";
    int copies = 0;
    // The count of 1 << 20 is not meant to be reached; reading ends after 1000 ms without a frame.
    // Row frames start with 0xD1 and empty ones with 0, so 0xC1 with the command byte picks out
    // the copies. A second sending would make them 8.
    for (const QByteArray& frame : LinkCapture::frames(link.peer(), 1 << 20, 1000))
        copies += uchar(frame[0]) == 0xC1 && uchar(frame[9]) == kCommand;
    EXPECT_EQ(copies, 4) << "the card gets the command, once";
}

} // namespace
