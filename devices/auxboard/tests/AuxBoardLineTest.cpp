/*
 * Runs AuxBoard over working lines instead of a recording link: a serial link on a pty pair with
 * simulated cards at the far end, and raw Ethernet on a veth pair where the test writes the card
 * replies itself. A test binds the link, sends a command, waits in the event loop for a list size
 * or a signal, and then checks the lists. The fixtures skip their tests when socat or the veth
 * pair is unavailable.
 */
#include "AuxBoardTestSupport.h"

#include "FrameLog.h"
#include "MultiFunctionCardSimulator.h"
#include "PtyPair.h"
#include "RawEtherLinkOnVeth.h"
#include "RawTestSupport.h"
#include "WaitUntil.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

using Card = MultiFunctionCardSimulator::Card;
using MultiFunctionCardFrames::Mac;

const Mac kFarCard = {0x02, 0x1B, 0x00, 0xFF, 0x10, 0x04};
const SupervisorPeriods kNoResend{60000, 120000, 1000};
const AckWaits kPatient{1000, 1000, 1000};
// Upper limit for a wait. A wait ends as soon as its condition holds, so only a failing test takes
// this long.
const int kDeadlineMs = hangDeadlineMs();

// Sorted because the cards may answer in any order; kBothCards is written in sorted order to
// match.
QStringList macTexts(const QList<LocalMulFuncCardInfo>& cards)
{
    QStringList texts;
    for (const LocalMulFuncCardInfo& card : cards)
        texts << card.mCardMac;
    texts.sort();
    return texts;
}

const QStringList kBothCards = {QStringLiteral("0a35123"), QStringLiteral("21b0ff104")};

// The manager on a serial link at one end of a pty pair, multi-function cards at the other.
class AuxBoardSerialLine : public AuxBoardTest {
protected:
    void SetUp() override
    {
        AuxBoardTest::SetUp();
        if (QStandardPaths::findExecutable("socat").isEmpty())
            GTEST_SKIP() << "socat is missing";
        ASSERT_TRUE(line.isUp()) << line.error().toStdString();
    }

    void connectCards(CommMode mode, const QList<Card>& cards, const QList<uchar>& sendCards = {})
    {
        sim = std::make_unique<MultiFunctionCardSimulator>(line.deviceEnd(), cards, sendCards);
        ASSERT_TRUE(sim->isOpen());
        // Connected before the link exists, so the log misses no frame the host sends.
        QObject::connect(sim.get(), &MultiFunctionCardSimulator::frameReceived, &cardsGot, &FrameLog::add);
        // The host end is offered as port 2, the number the sending cards later show in comPort.
        link = std::make_unique<SerialLink>(SerialPortProvider({{2, line.hostEnd()}}, false), kNoResend, kPatient);
        board->setCurrentCommModeByLoad(WorkingAuxCard, mode);
        board->setupCommunicationInterface(link.get());
        board->setCurrentCommMode(WorkingAuxCard, mode);
    }

    // Runs the event loop while waiting; a plain sleep would leave the replies undelivered.
    bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, kDeadlineMs); }

    // Members are destroyed in reverse order, so the link and the simulator go before the pty pair
    // they use.
    PtyPair line;
    std::unique_ptr<MultiFunctionCardSimulator> sim;
    std::unique_ptr<SerialLink> link;
    FrameLog cardsGot;
};

TEST_F(AuxBoardSerialLine, DirectSearchFindsEveryCardAndARelaySwitches)
{
    connectCards(CommSerialDirect, {{kFirstCard, 0, 0}, {kFarCard, 0, 0}});
    board->prepareSendCMD(FindMulFuncCard, 0, 0, nullptr);
    ASSERT_TRUE(waitFor([&] { return board->getFindMulFuncCardList().size() == 2; }));
    EXPECT_EQ(macTexts(board->getFindMulFuncCardList()), kBothCards);
    EXPECT_EQ(macTexts(board->getLocalMulFuncCardList()), kBothCards);

    // A search leaves the card that answered last as the current one, and that may be either, so
    // the relay command has to name its card first.
    board->setFuncCardMac(kFirstCard.data());
    QSignalSpy operatorReply(board, &AuxBoard::signalReturnOperatorRet);
    board->prepareSendCMD(SingleRelayState, 3, 1, nullptr);
    ASSERT_TRUE(operatorReply.wait(kDeadlineMs));
    for (const LocalMulFuncCardInfo& card : board->getFindMulFuncCardList())
        EXPECT_EQ(card.info.powerStates, card.mCardMac == kBothCards[0] ? 0x08 : 0x00) << card.mCardMac.toStdString();
    EXPECT_EQ(sim->cards()[0].powerStates, 0x08);
    EXPECT_EQ(sim->cards()[1].powerStates, 0x00);
}

TEST_F(AuxBoardSerialLine, SearchBehindSendingCardsAsksEachOfThem)
{
    connectCards(CommSerialViaSendCard, {{kFirstCard, 1, 0}, {kFarCard, 2, 0}}, {1, 2});
    QSignalSpy sendCardAdded(board, &AuxBoard::signalUpdateSendCard);
    EXPECT_EQ(board->prepareSendCMD(FindSendCard, 1, 0, nullptr), -1);
    ASSERT_TRUE(waitFor([&] { return board->getSendCardList().size() == 2; }));
    for (const SendCardInfo& card : board->getSendCardList()) {
        EXPECT_EQ(card.comPort, 2);
        EXPECT_EQ(card.main_version, 3);
        EXPECT_EQ(card.work_mode, card.card_addr);
    }

    QSignalSpy localCard(board, &AuxBoard::signalRecvLocalFuncCard);
    // Drops the frames of the sending-card search, so the log holds only what comes after it.
    cardsGot.frames.clear();
    board->prepareSendCMD(FindMulFuncCard, 0, 0, nullptr);
    ASSERT_TRUE(waitFor([&] { return board->getFindMulFuncCardList().size() == 2; }));
    EXPECT_EQ(macTexts(board->getFindMulFuncCardList()), kBothCards);
    EXPECT_EQ(macTexts(board->getLocalMulFuncCardList()), kBothCards);
    EXPECT_EQ(localCard.count(), 2);
    EXPECT_EQ(board->getFindMulFuncCardList()[0].mSendCardPort, 0x0F) << "the port nibble of the reply";
    QList<uchar> addresses;
    for (const QByteArray& frame : cardsGot.frames) {
        // Byte 8 is 0xF2 in a wrapped frame, and byte 4 is the address it goes to. Sorting makes
        // the order of asking irrelevant.
        if (uchar(frame.at(8)) == 0xF2)
            addresses << uchar(frame.at(4));
    }
    std::sort(addresses.begin(), addresses.end());
    EXPECT_EQ(addresses, (QList<uchar>{0xF1, 0xF2}));
}

// The manager on the raw-Ethernet transport at the local end of a veth pair; the
// peer plays the cards.
class AuxBoardRawLine : public AuxBoardTest {
protected:
    void SetUp() override
    {
        AuxBoardTest::SetUp();
        prepareRawTest();
        if (!veth.unavailableReason().isEmpty())
            GTEST_SKIP() << veth.unavailableReason().toStdString();
        ASSERT_TRUE(veth.error().isEmpty()) << veth.error().toStdString();
        link = rawEtherLinkOn(veth);
        link->networkDevicesOpen(0);
        board->setCurrentCommMode(WorkingAuxCard, CommRawEthernet);
        board->setupCommunicationInterface(link.get());
        QObject::connect(link.get(), &RawEtherLink::sendNetFrameSignal, board, &AuxBoard::receiveRaveRadData);
    }

    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp, when link is still null.
        if (link)
            link->setFindStop();
        AuxBoardTest::TearDown();
    }

    // Commands leave between pictures: offers pictures until the peer sees a command frame.
    QByteArray nextCommandFrame()
    {
        QImage picture(1, 1, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QDeadlineTimer deadline(kDeadlineMs);
        while (!deadline.hasExpired()) {
            link->slotSendScreenImage(&picture);
            // The first receive waits briefly and the later ones take what is already queued, so
            // the queue is drained before the next picture is offered.
            for (QByteArray frame = veth.peer().receive(20); !frame.isEmpty(); frame = veth.peer().receive(0)) {
                // A command frame is the 14-byte Ethernet header plus the 1024-byte block, 1038 in
                // all, with the command code in byte 9. Other frames are passed over.
                if (frame.size() == 1038 && uchar(frame.at(9)) != 0)
                    return frame;
            }
        }
        return {};
    }

    // A failed send ends only this helper; the test goes on and then misses the reply.
    void send(const QByteArray& cardReply) { ASSERT_TRUE(veth.peer().send(MultiFunctionCardFrames::rawReply(cardReply))); }

    RawVethLink veth;
    std::unique_ptr<RawEtherLink> link;
};

TEST_F(AuxBoardRawLine, TheAdapterIsNamedByItsInterface)
{
    EXPECT_EQ(board->getNetDevNum(), link->getNetDevNum());
    EXPECT_TRUE(board->getNetDevName().contains(veth.localInterface()));
    EXPECT_EQ(board->getLoadNetDevName(), veth.localInterface());
}

// The search still counts as waiting when the readings arrive, so they need no command of their
// own. The far card answers last and is therefore the current one.
TEST_F(AuxBoardRawLine, SearchFindsTheCardsAndOnlyTheCurrentCardIsHeardAfter)
{
    QSignalSpy updated(board, &AuxBoard::signalUpdateMulFuncCardInfo);
    EXPECT_EQ(board->prepareSendCMD(FindMulFuncCard, 0, 0, nullptr), 0);
    const QByteArray command = nextCommandFrame();
    ASSERT_FALSE(command.isEmpty());
    EXPECT_EQ(uchar(command.at(9)), FindMulFuncCard);
    EXPECT_EQ(command.mid(14, 9).toHex(), QByteArray("ffffffffffffc10100"));

    send(MultiFunctionCardFrames::searchRecord(kFirstCard));
    send(MultiFunctionCardFrames::searchRecord(kFarCard));
    ASSERT_TRUE(QTest::qWaitFor([&] { return updated.count() == 2; }, kDeadlineMs));
    EXPECT_EQ(macTexts(board->getFindMulFuncCardList()), kBothCards);
    EXPECT_EQ(macTexts(board->getLocalMulFuncCardList()), kBothCards);
    EXPECT_EQ(board->getCurFuncCardMac(), kBothCards[1]);

    QSignalSpy readings(board, &AuxBoard::signalRecvDetectionInfo);
    // The first card's reading is sent first: if it were taken, it would be the one in
    // readings[0].
    send(MultiFunctionCardFrames::reply(kFirstCard, ReadDetectionParam, QByteArray(29, 0x11)));
    send(MultiFunctionCardFrames::reply(kFarCard, ReadDetectionParam, QByteArray(29, 0x22)));
    ASSERT_TRUE(readings.wait(kDeadlineMs));
    ASSERT_EQ(readings.count(), 1) << "the first card is not the current one";
    // Byte 7 is the first data byte, behind six MAC bytes and the code.
    EXPECT_EQ(readings[0][0].value<FunctionCard_detection>().bytes[7], 0x22);
}

} // namespace
