#include "Crc16.h"
#include "FirmwareUpdateThread.h"
#include "ManagerFixture.h"
#include "MessageLog.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <mutex>
#include <utility>
#include <vector>

namespace {

using Command = FakeRawLink::Command;

// A firmware file of size bytes: identity 0x11, 0x22, 0x33 at header bytes 9, 10, 12,
// a patterned image and the given CRC (or the right one).
QByteArray firmware(int size, bool rightCrc)
{
    QByteArray bytes(size, '\0');
    for (int i = 20; i < size; ++i)
        bytes[i] = char(i * 7 + 3);
    bytes[9] = 0x11, bytes[10] = 0x22, bytes[12] = 0x33;
    const uint16_t crc = Crc16::GetCRC(bytes.constData() + 20, size_t(size - 20));
    const uint16_t stored = rightCrc ? crc : uint16_t(crc ^ 0x5A5A);
    bytes[18] = char(stored), bytes[19] = char(stored >> 8);
    return bytes;
}

class FirmwareUpdateTest : public ManagerFixture {
protected:
    // Waits for the update's thread; taking the transport's lock after it makes
    // what the thread recorded visible here.
    void waitForThread(FirmwareUpdateThread* thread)
    {
        EXPECT_TRUE(thread->wait(hangDeadlineMs()));
        std::lock_guard<std::mutex> settled(link.commandMutex);
    }

    QString write(const QByteArray& bytes)
    {
        const QString path = dir.filePath("update.bin");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Makes the manager's update thread with a small update, so that a test can
    // listen to it from the start of the next one; forgets what that one queued.
    FirmwareUpdateThread* primedThread()
    {
        link.waiting = 0;
        EXPECT_EQ(manager->firmwareUpdate(write(firmware(100, true))), 1);
        FirmwareUpdateThread* thread = manager->updateThread();
        if (thread)
            waitForThread(thread);
        // Its end heard: every command went out.
        QCoreApplication::sendPostedEvents(manager.get());
        link.commands.clear();
        link.payloads.clear();
        return thread;
    }

    using Report = std::pair<int, int>;
    struct Reports {
        std::vector<Report> progress;
        std::vector<Report> finished;
    };

    // Runs an update on the primed thread: the thread queues its commands, then the
    // manager's ticks find waitingAtTicks in the transport, one after the other.
    // The reports arrive queued, as the configuration program takes them.
    Reports runUpdate(const QString& path, const std::vector<int>& waitingAtTicks = {0})
    {
        FirmwareUpdateThread* thread = manager->updateThread();
        if (!thread)
            thread = primedThread();
        if (!thread)
            return {};
        Reports reports;
        const auto record = [](std::vector<Report>& into) { return [&into](int a, int b) { into.push_back({a, b}); }; };
        const QMetaObject::Connection progress = QObject::connect(thread, &FirmwareUpdateThread::updateProgress,
            manager.get(), record(reports.progress), Qt::QueuedConnection);
        const QMetaObject::Connection finished = QObject::connect(thread, &FirmwareUpdateThread::updateFinished,
            manager.get(), record(reports.finished), Qt::QueuedConnection);
        link.waiting = waitingAtTicks.front();
        EXPECT_EQ(manager->firmwareUpdate(path), 1);
        EXPECT_EQ(manager->updateThread(), thread) << "the thread is reused";
        waitForThread(thread);
        QCoreApplication::sendPostedEvents(manager.get());
        for (int waiting : waitingAtTicks) {
            link.waiting = waiting;
            manager->frameTick();
            QCoreApplication::sendPostedEvents(manager.get());
        }
        QObject::disconnect(progress);
        QObject::disconnect(finished);
        return reports;
    }

    QTemporaryDir dir;
};

TEST_F(FirmwareUpdateTest, A3000ByteFileGoesOutAsThreeBlocksBetweenMarkers)
{
    const QByteArray original = firmware(3000, false);
    primedThread();
    const QString path = write(original);
    // Queued, and none has gone out yet.
    const Reports reports = runUpdate(path, {6});

    ASSERT_EQ(link.commands, (std::vector<Command>{{0x42, 255, 1, 1024}, {0x43, 255, 1, 1024}, {0x40, 255, 0, 1024},
                                 {0x40, 255, 1024, 1024}, {0x40, 255, 2048, 1024}, {0x43, 255, 1, 1024}}));
    const QByteArray& start = link.payloads[0];
    EXPECT_EQ(start.left(15).toHex(), QByteArray("112233" "b80b0000" "00040000" "03000000"));
    EXPECT_EQ(start.mid(15), QByteArray(1024 - 15, '\0'));
    EXPECT_EQ(link.payloads[1], QByteArray(1, '\1') + QByteArray(1023, '\0'));
    EXPECT_EQ(link.payloads[5], QByteArray(1024, '\0')) << "begin and end differ in byte 0 only";

    QByteArray mended = original;
    const uint16_t crc = Crc16::GetCRC(original.constData() + 20, 2980);
    mended[18] = char(crc), mended[19] = char(crc >> 8);
    EXPECT_EQ(link.payloads[2], mended.left(1024)) << "the header goes with its CRC mended";
    EXPECT_EQ(link.payloads[3], mended.mid(1024, 1024));
    EXPECT_EQ(link.payloads[4].left(952), mended.mid(2048));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), original) << "the file itself is never written";
    EXPECT_TRUE(reports.progress.empty()) << "nothing told as queued";
    EXPECT_TRUE(reports.finished.empty()) << "no end before its commands went out";
}

// The bar follows the blocks as the transport sends them, counted by what still
// waits there (commands queued before the update go out first), and the end is
// told once the end marker went out, never earlier.
TEST_F(FirmwareUpdateTest, TheProgressAndTheEndFollowTheCommandsAsTheyLeave)
{
    primedThread();
    // Three blocks: six commands, behind two queued before them.
    const Reports reports = runUpdate(write(firmware(3000, true)), {8, 8, 6, 4, 3, 2, 1, 1, 0, 0});
    EXPECT_EQ(reports.progress, (std::vector<Report>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(reports.finished, (std::vector<Report>{{3, 3}}));
    EXPECT_FALSE(link.firmwareUpdateRuns());
}

TEST_F(FirmwareUpdateTest, FilesThatCannotGoWholeAreRefusedBeforeAnythingIsQueued)
{
    EXPECT_EQ(manager->firmwareUpdate(dir.filePath("missing.bin")), -1);
    EXPECT_EQ(manager->firmwareUpdate(write(QByteArray(19, 'x'))), -1) << "shorter than its header";
    // Blocks beyond what the transport's queue keeps would be dropped from the middle.
    EXPECT_EQ(manager->firmwareUpdate(write(firmware(790 * 1024, true))), -1);
    // The commands already waiting take their room first.
    link.waiting = IRawEtherControl::kCommandQueueCapacity - 50;
    EXPECT_EQ(manager->firmwareUpdate(write(firmware(100 * 1024, true))), -1) << "behind 750 waiting commands";
    link.waiting = 0;
    EXPECT_EQ(manager->updateThread(), nullptr);

    LedScreenManager unbound(clock, std::make_unique<FakeDesktop>(), block);
    EXPECT_EQ(unbound.firmwareUpdate(write(firmware(100, true))), -1) << "no transport: no update";
    EXPECT_EQ(unbound.updateThread(), nullptr);
    EXPECT_TRUE(link.commands.empty());
}

TEST_F(FirmwareUpdateTest, StoppingForgetsTheThreadAndTheNextUpdateMakesANewOne)
{
    EXPECT_EQ(manager->firmwareUpdateStop(), 0) << "nothing to stop";
    primedThread();
    runUpdate(write(firmware(2048 + 1, true)));
    EXPECT_EQ(link.commands.size(), 6u);
    EXPECT_EQ(manager->firmwareUpdateStop(), 1);
    EXPECT_EQ(link.commands.size(), 6u) << "an update whose commands all went out is not cut short";
    EXPECT_EQ(manager->updateThread(), nullptr);
    EXPECT_EQ(link.findStops, 1);

    // A caller listening (queued, as a window does) before the new thread starts
    // hears its result, however quick.
    FirmwareUpdateThread* next = manager->nextUpdateThread();
    ASSERT_TRUE(next);
    QObject listener;
    int finished = 0;
    QObject::connect(next, &FirmwareUpdateThread::updateFinished, &listener, [&finished] { ++finished; },
                     Qt::QueuedConnection);
    EXPECT_EQ(manager->firmwareUpdate(write(firmware(500, true))), 1);
    EXPECT_EQ(manager->updateThread(), next);
    waitForThread(next);
    QCoreApplication::sendPostedEvents(manager.get());
    QCoreApplication::sendPostedEvents(&listener);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(manager->firmwareUpdateStop(), 1);
}

// The update's commands leave one per group of pictures, long after the thread
// queued them: the link stays marked as carrying the update, its other senders
// refused, and no second update starts, until none of them waits any more.
TEST_F(FirmwareUpdateTest, TheLinkCarriesTheUpdateUntilItsCommandsHaveGoneOut)
{
    link.waiting = 7;
    const QString path = write(firmware(3000, true));
    ASSERT_EQ(manager->firmwareUpdate(path), 1);
    FirmwareUpdateThread* thread = manager->updateThread();
    ASSERT_TRUE(thread);
    waitForThread(thread);
    // Its end heard, then the manager's ticks for a while.
    QCoreApplication::sendPostedEvents(manager.get());
    EXPECT_FALSE(waitUntil([&] { return !link.firmwareUpdateRuns(); }, 300)) << "freed while its blocks still wait";
    EXPECT_EQ(manager->firmwareUpdate(path), LedScreenManager::kUpdateStillGoingOut)
        << "a second update behind the first one's blocks";

    link.waiting = 0;
    EXPECT_TRUE(waitUntil([&] { return !link.firmwareUpdateRuns(); })) << "not freed once its blocks went out";
    EXPECT_EQ(manager->firmwareUpdate(path), 1);
    waitForThread(manager->updateThread());
}

// A stop while the update's commands still wait, as at a quit, or the operator
// giving it up, cuts it short: the log says so with the blocks gone, and the cards
// get the end marker at once. When it cannot go now, a quit says why; given up, the
// program goes on and the marker is kept to go out first.
TEST_F(FirmwareUpdateTest, AStopBeforeTheLastCommandLeftCutsTheUpdateShortAndSendsTheEndMarker)
{
    const struct {
        const char* what;
        bool givenUp;
        QString cannot;
    } cases[] = {{"a quit, sent at once", false, QString()},
                 {"a quit, cannot be sent", false, QStringLiteral("the adapter has no link")},
                 {"given up, sent at once", true, QString()},
                 {"given up, kept", true, QStringLiteral("the adapter has no link")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        primedThread();
        MessageLog log;
        link.cannotSendNow = c.cannot;
        link.keptFirst.clear();
        // Three blocks: one has gone out.
        runUpdate(write(firmware(3000, true)), {6, 3});
        link.commands.clear();
        link.payloads.clear();
        const int findStops = link.findStops;
        if (c.givenUp)
            EXPECT_TRUE(manager->firmwareUpdateCutShort());
        else
            EXPECT_EQ(manager->firmwareUpdateStop(), 1);
        EXPECT_EQ(link.findStops, findStops + 1) << "the card search's receiving ends with the update";
        EXPECT_TRUE(log.mentions("card firmware update cut short after 1 of 3 blocks: the cards did not get the whole "
                                 "image")) << log.lines().join('\n').toStdString();
        EXPECT_FALSE(link.firmwareUpdateRuns());
        EXPECT_EQ(manager->updateThread(), nullptr) << "the next update starts afresh";
        const std::vector<Command> marker{{0x43, 255, 1, 1024}};
        if (c.cannot.isEmpty()) {
            ASSERT_EQ(link.commands, marker);
            EXPECT_EQ(link.payloads[0], QByteArray(1024, '\0')) << "the end marker";
            EXPECT_TRUE(log.mentions("its end marker went out"));
        } else if (c.givenUp) {
            EXPECT_EQ(link.keptFirst, marker);
            EXPECT_TRUE(log.mentions("its end marker goes out first once it can: " + c.cannot));
        } else {
            EXPECT_TRUE(link.commands.empty());
            EXPECT_TRUE(link.keptFirst.empty());
            EXPECT_TRUE(log.mentions("the end marker cannot be sent: " + c.cannot));
        }
    }
    link.cannotSendNow.clear();
    EXPECT_FALSE(manager->firmwareUpdateCutShort()) << "without an update nothing is cut";
}

TEST_F(FirmwareUpdateTest, AGivenAnswerIsTakenOnlyFromTheCard)
{
    FirmwareUpdateThread* thread = manager->nextUpdateThread();
    std::array<uchar, FirmwareUpdateThread::kAnswerSize> answer{};
    const std::array<uchar, 6> card{0x02, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E};
    std::copy(card.begin(), card.end(), answer.begin() + 6);
    answer[280] = 0x5A;
    thread->slotRecvData(answer.data());
    EXPECT_FALSE(thread->received()) << "no card to take answers from";
    EXPECT_EQ(thread->receiveBuffer()[280], 0x5A);

    thread->setCardAddress(card);
    thread->slotRecvData(answer.data());
    EXPECT_TRUE(thread->received());
    answer[11] = 0x0F;
    thread->slotRecvData(answer.data());
    EXPECT_FALSE(thread->received()) << "another card's answer clears the flag";
}

} // namespace
