#include "ConnectionCards.h"
#include "Crc16.h"
#include "FakeAdapters.h"
#include "FakeDesktop.h"
#include "FirmwareUpdateThread.h"
#include "FrameTestPatterns.h"
#include "ImageSendThread.h"
#include "LedScreenManager.h"
#include "LinkCapture.h"
#include "MessageLog.h"
#include "RawEtherLink.h"
#include "RawTestSupport.h"
#include "RawVethFixture.h"
#include "SystemNetInterfaceTable.h"
#include "WireCommands.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The manager bound to the transport at the local end of a veth pair; the peer
// reads what the transport sends.
class CommandsOnTheWireTest : public RawVethFixture {
protected:
    void SetUp() override
    {
        RawVethFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        start();
    }

    // The transport open on the local end and the manager bound to it, as a program starts them.
    void start()
    {
        auto system = std::make_shared<FakeSystem>();
        system->devices = {{veth->localInterface(), "veth"}};
        link = std::make_unique<RawEtherLink>(std::make_unique<SystemNetInterfaceTable>(veth->sysfsRoot()),
            std::make_unique<FakeCaptureDeviceList>(system));
        link->networkDevicesOpen(0);
        auto desktop = std::make_unique<FakeDesktop>();
        desktop->answer = false;
        manager = std::make_unique<LedScreenManager>(SystemClock::instance(), std::move(desktop), block);
        manager->setupCommunicationInterface(link.get());
    }

    // Ends them as the hub does at a quit: the update stopped while the transport is there.
    void quit()
    {
        manager->firmwareUpdateStop();
        link.reset();
        manager.reset();
    }

    void TearDown() override
    {
        manager.reset();
        link.reset();
        veth.reset();
    }

    void selectCard(uchar card)
    {
        SendSelectMode select;
        select.recvCardIndex = card;
        manager->setSendSelectmode(select);
    }

    std::vector<WireCommand> commandsAtPeer(size_t count) { return ::commandsAtPeer(*link, veth->peer(), count); }

    static uint16_t word(const QByteArray& bytes, int offset)
    {
        return uint16_t(uchar(bytes[offset]) | uchar(bytes[offset + 1]) << 8);
    }

    // Delivers the transport's queued signals until done() holds; the manager's own
    // frame timer must not tick meanwhile, so no other events are handled.
    template <typename Done>
    static bool deliveredUntil(Done&& done)
    {
        QDeadlineTimer deadline(hangDeadlineMs());
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::sendPostedEvents();
            std::this_thread::yield();
        }
        return done();
    }

    // The kind the manager's query asks the card for next (two ticks make one query).
    int nextQueryKind(int card)
    {
        manager->frameTick();
        manager->frameTick();
        const std::vector<WireCommand> asked = commandsAtPeer(1);
        if (asked.size() != 1 || asked[0].command != LedScreenManager::kQueryCommand || asked[0].card != card)
            return -1;
        return int(asked[0].extra);
    }

    // The card's answer to a query of kind, data from byte 14.
    bool answerFromPeer(int card, uchar kind, const QByteArray& data)
    {
        QByteArray frame(14, '\0');
        frame[0] = char(LedScreenManager::kReplyStart);
        frame[5] = char(card);
        frame[6] = char(card >> 8);
        frame[9] = char(LedScreenManager::kQueryCommand);
        frame[11] = char(kind);
        return veth->peer().send(frame + data);
    }

    // The adapter's link lost or back, as the transport's link watch finds it at its next look.
    bool setAdapterLink(bool up)
    {
        if (!setLink(veth->localInterface(), {up ? QStringLiteral("up") : QStringLiteral("down")}))
            return false;
        return deliveredUntil([&] {
            link->refreshNetDevice();
            return link->adapterProblem().isEmpty() == up;
        });
    }

    // While the adapter has no link, the pictures offered leave nothing on the wire.
    void offerPicturesWhileLost()
    {
        QImage none;
        for (int run = 0; run < 2 * ImageSendThread::kRunsPerCommand; ++run) {
            link->slotSendScreenImage(&none);
            deliveredUntil([&] { return !link->hasUnwrittenFrames(); });
        }
        EXPECT_TRUE(LinkCapture::quiet(veth->peer())) << "sent while the link was lost";
    }

    static const WireCommand* find(const std::vector<WireCommand>& commands, uchar command)
    {
        for (const WireCommand& c : commands) {
            if (c.command == command)
                return &c;
        }
        return nullptr;
    }

    std::unique_ptr<RawEtherLink> link;
    std::string block = FrameTestPatterns::blockName();
    std::unique_ptr<LedScreenManager> manager;
};

TEST_F(CommandsOnTheWireTest, AllParametersReachTheCardInTheirOrder)
{
    selectCard(3);
    UnitBoxPara& record = *manager->getCurrentUnitboxPara();
    record.boxWidth = 128;
    record.boxHeight = 32;
    record.grayLevel = 11;
    record.redGamma = 36;
    RecvCardPosInoListInSend port;
    port.recvCardList = {placedCard(0, 0, 0, 128, 32), placedCard(1, 128, 0, 128, 32)};
    manager->setSendUnitBoxList({port});
    manager->SetUnitBoxPara();

    const std::vector<WireCommand> commands = commandsAtPeer(14);
    std::vector<uchar> order;
    std::vector<int> cards;
    for (const WireCommand& c : commands) {
        order.push_back(c.command);
        cards.push_back(c.card);
    }
    EXPECT_EQ(order,
        (std::vector<uchar>{0x30, 0x31, 0x32, 0x26, 0x07, 0x29, 0x03, 0x24, 0x20, 0x20, 0x21, 0x25, 0x25, 0x22}));
    EXPECT_EQ(cards, (std::vector<int>{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0xFFFF, 3}));
    ASSERT_EQ(commands.size(), 14u);
    EXPECT_EQ(word(commands[0].payload, 510), 65520) << "gamma 2.8 at grey level 11";
    EXPECT_EQ(uchar(commands[7].payload[0]), 0x1C);
    EXPECT_EQ(commands[8].payload, QByteArray(1024, '\x7F'));
    EXPECT_EQ(commands[9].payload, QByteArray(1024, '\xFF'));
    EXPECT_EQ(word(commands[10].payload, 4), 128) << "the second card's start";
    EXPECT_EQ(commands[11].extra, 0x5Cu);
    EXPECT_EQ(word(commands[13].payload, 4), 255) << "the second card's end";
}

TEST_F(CommandsOnTheWireTest, AReadBackIsTakenIntoTheRecordAndItsRowsAreSentNext)
{
    QObject::connect(link.get(), &RawEtherLink::sendNetFrameSignal, manager.get(), &LedScreenManager::recvNetData);
    QSignalSpy finished(manager.get(), &LedScreenManager::readbackParaFinish);
    selectCard(4);
    UnitBoxPara& record = *manager->getCurrentUnitboxPara();
    record.boxStartX = 77;
    record.screen_brightness = 99;
    // A traced module would win over the read-back rows, unless the read-back ends it.
    QList<QPoint> trace;
    for (int x = 1; x <= 8; ++x)
        trace.append(QPoint(x, 1));
    manager->setCustomUnitBoxPara(true, trace);

    manager->readScreenParaBack(2);
    ASSERT_EQ(nextQueryKind(4), 2);
    recv_g_para_t block{};
    block.setWord(recv_g_para_t::kDisplayWidth, 191);
    block.setWord(recv_g_para_t::kDisplayHeight, 47);
    block.setWord(recv_g_para_t::kScanCode, 0x0A3F); // module height code 7 in the low byte
    block.setWord(recv_g_para_t::kRowCode, 0x0123);
    block.setByte(recv_g_para_t::kClock, 4 + 2);
    block.setByte(recv_g_para_t::kGrayLevel, 12);
    block.setByte(recv_g_para_t::kBlanking, 9);
    block.setByte(recv_g_para_t::kStrInterval, 5);
    block.setByte(recv_g_para_t::kLedDriver, 3);
    ASSERT_TRUE(answerFromPeer(4, 2, QByteArray(reinterpret_cast<const char*>(block.bytes), recv_g_para_t::kSize)));
    ASSERT_TRUE(deliveredUntil([&] { return record.boxPhonyType == 0xFE; }));
    EXPECT_EQ(record.boxWidth, 192);
    EXPECT_EQ(record.boxHeight, 48);
    EXPECT_EQ(record.boxModuleHeight, 7);
    EXPECT_EQ(record.clkFrequency, 2);
    EXPECT_EQ(record.grayLevel, 12);
    EXPECT_EQ(record.hBlank, 9);
    EXPECT_EQ(record.str_interval, 5);
    EXPECT_EQ(record.led_driver, 3);
    EXPECT_EQ(record.boxStartX, 77) << "fields a card does not report stay";
    EXPECT_EQ(record.screen_brightness, 99);
    EXPECT_EQ(manager->readback().screenModuleHeight, 7);
    EXPECT_EQ(finished.count(), 0);

    ASSERT_EQ(nextQueryKind(4), 3) << "the row table is asked for next";
    QByteArray rows(1024, '\0');
    for (int i = 0; i < 512; ++i) {
        rows[2 * i] = char(i * 3 + 1);
        rows[2 * i + 1] = char(i >> 4);
    }
    ASSERT_TRUE(answerFromPeer(4, 3, rows));
    ASSERT_TRUE(deliveredUntil([&] { return finished.count() == 1; }));
    EXPECT_EQ(manager->getWorkMode(), LedScreenSendingImages);

    manager->SetUnitBoxPara();
    const std::vector<WireCommand> commands = commandsAtPeer(14);
    const WireCommand* table = find(commands, LedScreenManager::kRowTableCommand);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->payload, rows) << "the read-back rows, not the traced module's";
    const WireCommand* registers = find(commands, LedScreenManager::kRegisterBlockCommand);
    ASSERT_NE(registers, nullptr);
    EXPECT_EQ(word(registers->payload, recv_g_para_t::kScanCode), 0x0A3F);
    EXPECT_EQ(word(registers->payload, recv_g_para_t::kRowCode), 0x0123);
    EXPECT_EQ(word(registers->payload, recv_g_para_t::kDisplayWidth), 191);
    EXPECT_EQ(word(registers->payload, recv_g_para_t::kDisplayHeight), 47);
}

// The card answers the register block, then falls silent: the row table is asked
// for a bounded number of times, and the read-back ends as failed.
TEST_F(CommandsOnTheWireTest, AReadBackWhoseCardFallsSilentEndsAsFailed)
{
    constexpr int kLimit = LedScreenManager::kReadbackQueriesUnanswered;
    QObject::connect(link.get(), &RawEtherLink::sendNetFrameSignal, manager.get(), &LedScreenManager::recvNetData);
    QSignalSpy finished(manager.get(), &LedScreenManager::readbackParaFinish);
    QSignalSpy failed(manager.get(), &LedScreenManager::readbackParaFailed);
    selectCard(4);
    manager->readScreenParaBack(2);
    ASSERT_EQ(nextQueryKind(4), 2);
    recv_g_para_t block{};
    block.setWord(recv_g_para_t::kScanCode, 0x0A3F);
    ASSERT_TRUE(answerFromPeer(4, 2, QByteArray(reinterpret_cast<const char*>(block.bytes), recv_g_para_t::kSize)));
    ASSERT_TRUE(deliveredUntil([&] { return manager->readback().screenModuleHeight == 7; }));

    for (int tick = 0; tick < 2 * kLimit + 2; ++tick)
        manager->frameTick();
    const std::vector<WireCommand> asked = commandsAtPeer(kLimit);
    ASSERT_EQ(asked.size(), size_t(kLimit));
    for (const WireCommand& query : asked)
        EXPECT_EQ(std::make_pair(int(query.command), int(query.extra)),
                  std::make_pair(int(LedScreenManager::kQueryCommand), 3));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(manager->getWorkMode(), LedScreenSendingImages);
}

TEST_F(CommandsOnTheWireTest, TheUpdateThreadTakesOnlyTheAnswersOfItsCard)
{
    FirmwareUpdateThread* thread = manager->nextUpdateThread();
    thread->setUpdate(link.get(), QByteArray());
    QObject::connect(link.get(), &RawEtherLink::sendNetFrameSignal, thread, &FirmwareUpdateThread::recvNetData);
    thread->setCardAddress({0x02, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E});
    link->setFindStart();
    const auto frameFrom = [&](const QByteArray& source, char mark) {
        QByteArray frame(200, '\0'); // the transport takes nothing shorter than 128 bytes
        frame.replace(0, 6, veth->localAddress());
        frame.replace(6, 6, source);
        frame[20] = mark;
        return frame;
    };
    const auto marked = [&](char mark) { return thread->receiveBuffer()[20] == uchar(mark); };

    ASSERT_TRUE(veth->peer().send(frameFrom(QByteArray::fromHex("020a0b0c0d0f"), 1)));
    ASSERT_TRUE(deliveredUntil([&] { return marked(1); }));
    EXPECT_FALSE(thread->received()) << "another card's answer is copied, not taken";

    ASSERT_TRUE(veth->peer().send(frameFrom(QByteArray::fromHex("020a0b0c0d0e"), 2)));
    ASSERT_TRUE(deliveredUntil([&] { return marked(2); }));
    EXPECT_TRUE(thread->received());
    link->setFindStop();
}

// A firmware file of size bytes with identity 1, 2, 3 and its header's CRC right, written into dir.
QByteArray writeFirmware(const QTemporaryDir& dir, int size, QString& path)
{
    QByteArray image(size, '\0');
    for (int i = 20; i < image.size(); ++i)
        image[i] = char(i * 13);
    image[9] = 1, image[10] = 2, image[12] = 3;
    const uint16_t crc = Crc16::GetCRC(image.constData() + 20, size_t(size - 20));
    image[18] = char(crc), image[19] = char(crc >> 8);
    path = dir.filePath("card.bin");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(image);
    return image;
}

TEST_F(CommandsOnTheWireTest, AFirmwareImageReachesEveryCardInBlocks)
{
    QTemporaryDir dir;
    QString path;
    const QByteArray image = writeFirmware(dir, 3000, path);

    ASSERT_EQ(manager->firmwareUpdate(path), 1);
    ASSERT_TRUE(manager->updateThread()->wait(hangDeadlineMs()));
    const std::vector<WireCommand> commands = commandsAtPeer(6);
    ASSERT_EQ(commands.size(), 6u);
    struct Expected {
        uchar command;
        uint extra;
    };
    const Expected expected[] = {{0x42, 1}, {0x43, 1}, {0x40, 0}, {0x40, 1024}, {0x40, 2048}, {0x43, 1}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(commands[i].command, expected[i].command) << i;
        EXPECT_EQ(commands[i].extra, expected[i].extra) << i;
        EXPECT_EQ(commands[i].card, 0xFFFF) << i;
    }
    EXPECT_EQ(commands[0].payload.left(15).toHex(), QByteArray("010203" "b80b0000" "00040000" "03000000"));
    EXPECT_EQ(uchar(commands[1].payload[0]), 1);
    EXPECT_EQ(uchar(commands[5].payload[0]), 0);
    EXPECT_EQ(commands[2].payload, image.left(1024));
    EXPECT_EQ(commands[4].payload.left(952), image.mid(2048));
}

// The program quits in the middle of an update while pictures go out, again and
// again: the update's thread still queueing or its blocks going out. Each time the
// cards get the end marker at once, and nothing is left running.
TEST_F(CommandsOnTheWireTest, AQuitDuringAnUpdateSendsTheEndMarkerWhilePicturesGoOut)
{
    QTemporaryDir dir;
    QString path;
    writeFirmware(dir, 200 * 1024, path);
    QImage picture = LinkCapture::patternedPicture(8, 2);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        ASSERT_EQ(manager->firmwareUpdate(path), 1);
        std::atomic<bool> quitting{false};
        RawEtherLink* sender = link.get();
        std::thread pictures([&] {
            while (!quitting) {
                sender->slotSendScreenImage(&picture);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        // Read as they come, so that the pictures cannot crowd the marker out of the peer's buffer.
        int markers = 0;
        std::thread peer([&] {
            for (const QByteArray& frame : LinkCapture::frames(veth->peer(), 1 << 20, 500)) {
                if (frame.size() >= 1038 && uchar(frame[0]) == 0xC1 && uchar(frame[9]) == 0x43 && frame[14] == 0)
                    ++markers;
            }
        });
        if (round % 2 == 1) {
            EXPECT_TRUE(manager->updateThread()->wait(hangDeadlineMs()));
            QCoreApplication::sendPostedEvents(manager.get());
        }
        manager->firmwareUpdateStop();
        quitting = true;
        pictures.join();
        quit();
        peer.join();
        EXPECT_EQ(markers, 4) << "the end marker's four copies";
        start();
    }
}

// The adapter's link lost in the middle of an update, again and again: the link
// says so once as it goes and once as it comes back, nothing leaves meanwhile, and
// once it is back the update goes on where it was: every block once, in order, and
// the end marker last.
TEST_F(CommandsOnTheWireTest, AnUpdateWhoseLinkIsLostGoesOnWhereItWasOnceItIsBack)
{
    QTemporaryDir dir;
    QString path;
    constexpr int kBlocks = 6;
    const QByteArray image = writeFirmware(dir, kBlocks * 1024, path);
    QSignalSpy told(link.get(), &RawEtherLink::adapterProblemChanged);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        told.clear();
        ASSERT_EQ(manager->firmwareUpdate(path), 1);
        ASSERT_TRUE(manager->updateThread()->wait(hangDeadlineMs()));
        // The start, the begin marker and the first blocks; the rest in flight.
        std::vector<WireCommand> commands = commandsAtPeer(size_t(3 + round));
        // The last one is counted out once its run has ended.
        ASSERT_TRUE(deliveredUntil([&] { return !link->hasUnwrittenFrames(); }));
        const int waiting = link->waitingCommands();

        ASSERT_TRUE(setAdapterLink(false));
        ASSERT_NO_FATAL_FAILURE(offerPicturesWhileLost());
        EXPECT_EQ(link->waitingCommands(), waiting) << "the commands wait, none lost";
        ASSERT_TRUE(setAdapterLink(true));
        ASSERT_EQ(told.count(), 2);
        EXPECT_TRUE(told[0][0].toString().contains(veth->localInterface())) << told[0][0].toString().toStdString();
        EXPECT_TRUE(told[0][0].toString().contains("has no link"));
        EXPECT_TRUE(told[1][0].toString().isEmpty()) << "sending again";

        const std::vector<WireCommand> rest = commandsAtPeer(size_t(waiting));
        commands.insert(commands.end(), rest.begin(), rest.end());
        ASSERT_EQ(commands.size(), size_t(kBlocks + 3));
        EXPECT_EQ(commands.front().command, FirmwareUpdateThread::kStartCommand);
        for (int block = 0; block < kBlocks; ++block) {
            const WireCommand& sent = commands[size_t(2 + block)];
            EXPECT_EQ(sent.command, FirmwareUpdateThread::kBlockCommand) << block;
            EXPECT_EQ(sent.extra, unsigned(block * 1024)) << block;
            EXPECT_EQ(sent.payload, image.mid(block * 1024, 1024)) << block;
        }
        EXPECT_EQ(commands.back().command, FirmwareUpdateThread::kMarkerCommand);
        EXPECT_EQ(commands.back().payload[0], '\0') << "the end marker";
        EXPECT_TRUE(LinkCapture::quiet(veth->peer()));
        // The manager's tick finds none waiting, and the update ends.
        ASSERT_TRUE(deliveredUntil([&] {
            manager->frameTick();
            return !link->firmwareUpdateRuns();
        }));
    }
}

// An update given up while its adapter has no link, again and again: cut short, its
// waiting blocks dropped, and its end marker waits alone; once the link is back it
// goes out first, and nothing of the update waits after it.
TEST_F(CommandsOnTheWireTest, AnUpdateGivenUpWhileItsLinkIsLostSendsItsEndMarkerFirstOnceItIsBack)
{
    QTemporaryDir dir;
    QString path;
    writeFirmware(dir, 20 * 1024, path);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        ASSERT_EQ(manager->firmwareUpdate(path), 1);
        // Given up while still queueing in one round, with its blocks waiting in the others.
        if (round > 0)
            ASSERT_TRUE(manager->updateThread()->wait(hangDeadlineMs()));
        ASSERT_EQ(commandsAtPeer(2).size(), 2u) << "the start and the begin marker";
        ASSERT_TRUE(setAdapterLink(false));

        MessageLog log;
        EXPECT_TRUE(manager->firmwareUpdateCutShort());
        EXPECT_FALSE(link->firmwareUpdateRuns());
        EXPECT_EQ(link->waitingCommands(), 1) << "the end marker alone";
        EXPECT_TRUE(log.mentions("card firmware update cut short after 0 of 20 blocks: the cards did not get the "
                                 "whole image")) << log.lines().join('\n').toStdString();
        EXPECT_TRUE(log.mentions("its end marker goes out first once it can: The network adapter "
                                 + veth->localInterface() + " has no link"));
        ASSERT_NO_FATAL_FAILURE(offerPicturesWhileLost());

        ASSERT_TRUE(setAdapterLink(true));
        const std::vector<WireCommand> after = commandsAtPeer(1);
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(after[0].command, FirmwareUpdateThread::kMarkerCommand);
        EXPECT_EQ(after[0].payload[0], '\0') << "the end marker";
        ASSERT_TRUE(deliveredUntil([&] { return !link->hasUnwrittenFrames(); }));
        EXPECT_EQ(link->waitingCommands(), 0) << "nothing of the update after its end marker";
        EXPECT_FALSE(manager->firmwareUpdateCutShort()) << "nothing left to cut";
    }
}

} // namespace
