/*
 * Feeds replies to AuxBoard over the recording serial link and checks which ones it takes and what
 * they change. A card reply is a MAC, a code and data. It counts only while a command has left the
 * board busy and, search answers aside, only from the current card. A search empties the found
 * list; its answers fill that list and update the stored one, which outlives searches. Most tests
 * run in both serial modes and branch on GetParam() where the relaying sending card matters.
 */
#include "AuxBoardTestSupport.h"

#include "ReplyFrame.h"
#include "SendingCardFrames.h"

#include <QSignalSpy>

namespace {

using MultiFunctionCardFrames::Mac;
using MultiFunctionCardFrames::reply;
using MultiFunctionCardFrames::searchRecord;
using MultiFunctionCardFrames::serialReply;


// Comm mode 1 or 4 on the recording serial link.
class AuxBoardReplies : public AuxBoardTest, public ::testing::WithParamInterface<CommMode> {
protected:
    void SetUp() override
    {
        AuxBoardTest::SetUp();
        bindSerial(GetParam());
    }

    void search() { board->prepareSendCMD(FindMulFuncCard, 0, 0, nullptr); }
    void answer(const QByteArray& cardReply, uchar address = 0xF1) { feed(serialReply(address, cardReply)); }
    // Leaves one found card that is also the current one, with the board still busy, since a
    // search goes on taking answers.
    void searchAnswered(const Mac& mac, uchar powerStates = 0)
    {
        search();
        answer(searchRecord(mac, 0, powerStates));
    }
};

INSTANTIATE_TEST_SUITE_P(SerialModes, AuxBoardReplies, ::testing::Values(CommSerialDirect, CommSerialViaSendCard));

// No command was sent, so both replies are dropped, even the one from the current card. Had the
// reading been stored, byte 6 would hold its code.
TEST_P(AuxBoardReplies, NothingIsTakenWhileNoCommandWaits)
{
    board->setFuncCardMac(kFirstCard.data());
    QSignalSpy readings(board, &AuxBoard::signalRecvDetectionInfo);
    answer(reply(kFirstCard, ReadDetectionParam, QByteArray(29, 0x55)));
    answer(searchRecord(kSecondCard));
    EXPECT_EQ(readings.count(), 0);
    EXPECT_EQ(board->getFunctionSensorInfo().bytes[6], 0);
    EXPECT_TRUE(board->getFindMulFuncCardList().isEmpty());
}

TEST_P(AuxBoardReplies, EveryCardThatAnswersASearchIsFoundAndStored)
{
    const bool behindSendCards = GetParam() == CommSerialViaSendCard;
    QSignalSpy updated(board, behindSendCards ? &AuxBoard::signalRecvLocalFuncCard
                                              : &AuxBoard::signalUpdateMulFuncCardInfo);
    // Only the low byte 0x02 is kept. On a direct line the found cards take this address; behind
    // sending cards the reply's own 0x31 decides: port 3, sending card 1.
    board->setCurrentSendCardAddr(0x102);
    search();
    answer(searchRecord(kFirstCard, 0, 0x05), 0x31);
    answer(searchRecord(kSecondCard), 0x31);
    EXPECT_EQ(updated.count(), 2);
    const QList<LocalMulFuncCardInfo> found = board->getFindMulFuncCardList();
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(board->getLocalMulFuncCardList().size(), 2);
    EXPECT_EQ(board->getCurFuncCardMac(), QStringLiteral("0a35124"));
    const LocalMulFuncCardInfo& first = found[0];
    // Compared as raw memory, so the layout of info has to stay that of the 425-byte record on the
    // line.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&first.info), 425), searchRecord(kFirstCard, 0, 0x05));
    EXPECT_EQ(first.mCardMac, QStringLiteral("0a35123"));
    EXPECT_EQ(first.otherName, first.mCardMac);
    EXPECT_TRUE(first.indexFile.isEmpty());
    EXPECT_EQ(first.mSendCardAddr, behindSendCards ? 1 : 0x02) << "behind sending cards: the one that relayed it";
    EXPECT_EQ(first.mSendCardPort, behindSendCards ? 3 : 0);
    for (int i = 0; i < LocalMulFuncCardInfo::kRemarks; ++i)
        EXPECT_EQ(first.powerRemark[size_t(i)], qMakePair(i, QString()));

    // The entry keeps its place at index 0 and takes the new relay bits, 0x05 to 0x06.
    answer(searchRecord(kFirstCard, 0, 0x06));
    ASSERT_EQ(board->getFindMulFuncCardList().size(), 2) << "a second answer replaces the first";
    EXPECT_EQ(board->getFindMulFuncCardList()[0].info.powerStates, 0x06);
    EXPECT_EQ(board->getRepeatedMacs(), QStringList{QStringLiteral("0a35123")}) << "two cards with one MAC";
    answer(searchRecord(kFirstCard, 0, 0x07));
    EXPECT_EQ(board->getRepeatedMacs(), QStringList{QStringLiteral("0a35123")}) << "named once";
    search();
    EXPECT_TRUE(board->getFindMulFuncCardList().isEmpty()) << "a new search starts empty";
    EXPECT_TRUE(board->getRepeatedMacs().isEmpty());
    EXPECT_EQ(board->getLocalMulFuncCardList().size(), 2) << "the stored cards stay";
}

TEST_P(AuxBoardReplies, AStoredCardKeepsItsNameFileAndRemarks)
{
    LocalMulFuncCardInfo stored;
    stored.mCardMac = QStringLiteral("0a35123");
    stored.otherName = QStringLiteral("Hall");
    stored.indexFile = QStringLiteral("/data/0a35123.mfcpara");
    // 9 differs from both addresses expected below, so a stored address carried over would show.
    stored.mSendCardAddr = 9;
    for (int i = 0; i < LocalMulFuncCardInfo::kRemarks; ++i)
        stored.powerRemark[size_t(i)] = {i, QStringLiteral("lamp %1").arg(i)};
    // -1 comes back although the card is stored, as the name found after the search shows.
    EXPECT_EQ(board->updateLocalMulFuncCardList(stored), -1);
    searchAnswered(kFirstCard);
    const LocalMulFuncCardInfo found = board->getFindMulFuncCardList().value(0);
    EXPECT_EQ(found.otherName, QStringLiteral("Hall"));
    EXPECT_EQ(found.indexFile, stored.indexFile);
    EXPECT_EQ(found.powerRemark, stored.powerRemark);
    EXPECT_EQ(found.mSendCardAddr, GetParam() == CommSerialViaSendCard ? 1 : 0)
        << "where the card answered from, not the stored address";
    const QList<LocalMulFuncCardInfo> storedNow = board->getLocalMulFuncCardList();
    ASSERT_EQ(storedNow.size(), 1);
    EXPECT_EQ(storedNow[0].info.code, FindMulFuncCard) << "replaced by the new record";
}

// While a card firmware update runs on the transport, a command of the card
// window goes nowhere and is told; once the update ends it goes out again.
TEST_P(AuxBoardReplies, NothingIsSentWhileAFirmwareUpdateRunsOnTheTransport)
{
    searchAnswered(kFirstCard);
    // Counted after the search, because its frames are in the record too.
    const int before = serial.sent.size();
    QSignalSpy told(board, &AuxBoard::signalInformation);
    serial.setFirmwareUpdateRuns(true);
    for (const int command : {SingleRelayState, FuncCardAudioState, ReadDetectionParam})
        EXPECT_EQ(board->prepareSendCMD(command, 1, 1, nullptr), -1) << command;
    EXPECT_EQ(serial.sent.size(), before) << "nothing went between the firmware blocks";
    ASSERT_EQ(told.count(), 3);
    EXPECT_TRUE(told.at(0).at(1).toString().contains("firmware update")) << told.at(0).at(1).toString().toStdString();

    serial.setFirmwareUpdateRuns(false);
    board->prepareSendCMD(SingleRelayState, 1, 1, nullptr);
    EXPECT_EQ(serial.sent.size(), before + 1);
}

// Reply data is a flag, the state and the channel, while the command sends the channel before the
// state. 010103 sets bit 3 (0x00 to 0x08) and 010003 clears it (0x0F to 0x07). A zero flag, state
// 2 or channels 8 and 9 change no bit, yet the reply is still signalled.
TEST_P(AuxBoardReplies, RelayRepliesSwitchTheCurrentCardsChannel)
{
    const struct {
        uchar before;
        const char* data;
        uchar after;
    } cases[] = {
        {0x00, "010103", 0x08}, {0x0F, "010003", 0x07}, {0x00, "000103", 0x00},
        {0x00, "010109", 0x00}, {0x00, "010203", 0x00}, {0x00, "010108", 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        searchAnswered(kFirstCard, c.before);
        QSignalSpy operatorReply(board, &AuxBoard::signalReturnOperatorRet);
        // The spy stores the buffer's pointer, not its bytes, so the bytes are copied while the
        // signal is being emitted.
        QByteArray signalled;
        QObject::connect(board, &AuxBoard::signalReturnOperatorRet, board,
                         [&](MulFuncCardCMD, unsigned char* buf, int len) {
                             signalled = QByteArray(reinterpret_cast<char*>(buf), len);
                         });
        board->prepareSendCMD(SingleRelayState, 3, 1, nullptr);
        answer(reply(kFirstCard, SingleRelayState, QByteArray::fromHex(c.data)));
        ASSERT_EQ(operatorReply.count(), 1);
        EXPECT_EQ(operatorReply[0][0].value<MulFuncCardCMD>(), SingleRelayState);
        EXPECT_EQ(operatorReply[0][2].toInt(), 3);
        EXPECT_EQ(signalled, QByteArray::fromHex(c.data));
        EXPECT_EQ(board->getFindMulFuncCardList()[0].info.powerStates, c.after);
        EXPECT_EQ(board->getLocalMulFuncCardList()[0].info.powerStates, c.before) << "stored cards stay";
        // The lambda refers to signalled, which ends with this pass of the loop, so it must not
        // stay connected. The spy does, and would count the next reply if it were taken.
        board->disconnect(board, &AuxBoard::signalReturnOperatorRet, board, nullptr);
        answer(reply(kFirstCard, SingleRelayState, QByteArray::fromHex("010107")));
        EXPECT_EQ(operatorReply.count(), 1) << "the reply cleared the busy flag";
    }
}

TEST_P(AuxBoardReplies, AudioReplySetsTheAudioState)
{
    searchAnswered(kFirstCard);
    board->prepareSendCMD(FuncCardAudioState, 1, 1, nullptr);
    answer(reply(kFirstCard, FuncCardAudioState, QByteArray::fromHex("0101")));
    EXPECT_EQ(board->getFindMulFuncCardList()[0].info.audioState, 1);
}

// In each pass a command is sent, a reply with an ignored code follows, and then a reading. That
// the reading is taken shows the board still busy, which it would not be after a relay reply.
TEST_P(AuxBoardReplies, IgnoredRepliesLeaveTheBusyFlagSet)
{
    searchAnswered(kFirstCard);
    QSignalSpy operatorReply(board, &AuxBoard::signalReturnOperatorRet);
    QSignalSpy readings(board, &AuxBoard::signalRecvDetectionInfo);
    for (uchar code : {0xC4, 0xC5, 0xC6, 0xCD, 0xD0}) {
        board->prepareSendCMD(SaveParaToMulFuncCard, 0, 0, nullptr);
        answer(reply(kFirstCard, code, QByteArray(1, 1)));
        // The data repeats the code, so byte 7 shows which pass the reading belongs to.
        answer(reply(kFirstCard, ReadDetectionParam, QByteArray(29, char(code))));
        ASSERT_EQ(readings.count(), 1) << int(code);
        EXPECT_EQ(readings.takeFirst()[0].value<FunctionCard_detection>().bytes[7], code);
    }
    EXPECT_EQ(operatorReply.count(), 0);
}

TEST_P(AuxBoardReplies, OnlyTheCurrentCardIsHeardExceptInASearch)
{
    const struct {
        const Mac* card;
        uchar code;
        bool taken;
    } cases[] = {
        {&kSecondCard, ReadDetectionParam, false}, {&kSecondCard, SingleRelayState, false},
        {&kSecondCard, SaveParaToMulFuncCard, false}, {&kSecondCard, FindMulFuncCard, true},
        {&kFirstCard, ReadDetectionParam, true},    {&kFirstCard, SingleRelayState, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.code));
        // Also makes the first card current again after the case in which the second one answers a
        // search.
        searchAnswered(kFirstCard);
        board->prepareSendCMD(SaveParaToMulFuncCard, 0, 0, nullptr);
        // The spies are made after the search, so its own answer is not counted.
        QSignalSpy readings(board, &AuxBoard::signalRecvDetectionInfo);
        QSignalSpy operatorReply(board, &AuxBoard::signalReturnOperatorRet);
        QSignalSpy searchReply(board, GetParam() == CommSerialViaSendCard ? &AuxBoard::signalRecvLocalFuncCard
                                                                          : &AuxBoard::signalUpdateMulFuncCardInfo);
        // reply() puts the MAC and code in front, so those 7 bytes are cut from the search record.
        const QByteArray data = c.code == FindMulFuncCard ? searchRecord(*c.card).mid(7) : QByteArray::fromHex("010103");
        answer(reply(*c.card, c.code, data));
        EXPECT_EQ(readings.count() + operatorReply.count() + searchReply.count(), c.taken ? 1 : 0);
    }
    EXPECT_EQ(board->getCurFuncCardMac(), QStringLiteral("0a35123"));
}

// A reading keeps its MAC and code: 6 + 1 + 29 = 36 bytes. The text "more" lies behind them and
// reaches neither the signal nor the copy held by the board.
TEST_P(AuxBoardReplies, SensorReadingsAreTheFirst36BytesOfTheReply)
{
    searchAnswered(kFirstCard);
    board->prepareSendCMD(ReadDetectionParam, 0, 0, nullptr);
    QSignalSpy readings(board, &AuxBoard::signalRecvDetectionInfo);
    const QByteArray cardReply = reply(kFirstCard, ReadDetectionParam, QByteArray(29, 0x22) + "more");
    answer(cardReply);
    ASSERT_EQ(readings.count(), 1);
    const FunctionCard_detection got = readings[0][0].value<FunctionCard_detection>();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(got.bytes), 36), cardReply.left(36));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(board->getFunctionSensorInfo().bytes), 36), cardReply.left(36));
    board->prepareSendCMD(ReadDetectionParam, 0, 0, nullptr);
    EXPECT_EQ(board->getFunctionSensorInfo().bytes[0], 0) << "cleared by the next request";
}

// Unlike a reading, the refresh data is handed on without MAC and code.
TEST_P(AuxBoardReplies, RefreshReplyCarriesTheBytesBehindTheCode)
{
    searchAnswered(kFirstCard);
    board->prepareSendCMD(RefreshTimingParam, 0, 0, nullptr);
    QByteArray data(342, 0);
    // The values wrap at 256 but repeat only after 256 bytes, so data shifted by one byte would
    // not compare equal.
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 3);
    QSignalSpy refreshed(board, &AuxBoard::signalRefreshcurrentFuncCard);
    answer(reply(kFirstCard, RefreshTimingParam, data));
    ASSERT_EQ(refreshed.count(), 1);
    const auto got = refreshed[0][0].value<MulFuncCardRefreshTimeData>();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&got), 342), data);
}

// Of the second card's record only 20 bytes arrive: the MAC, the code and 13 bytes of data. The
// card is listed all the same, with its record zero from byte 22 on.
TEST_P(AuxBoardReplies, AShortReplyReadsZerosNotTheReplyBeforeIt)
{
    searchAnswered(kFirstCard);
    answer(searchRecord(kSecondCard).left(20));
    const QList<LocalMulFuncCardInfo> found = board->getFindMulFuncCardList();
    ASSERT_EQ(found.size(), 2);
    const QByteArray second(reinterpret_cast<const char*>(&found[1].info), 425);
    EXPECT_EQ(second.mid(22), QByteArray(425 - 22, 0)) << "the 2 CRC bytes follow the 20 sent";
    QByteArray tooShort = serialReply(0xF1, reply(kFirstCard, FindMulFuncCard, {})).left(12);
    feed(tooShort);
    EXPECT_EQ(board->getFindMulFuncCardList().size(), 2);
}

// onlyStored is in the stored list but has answered no search, so renaming it does nothing. The
// first card is in both lists, and its name and remarks change in both.
TEST_P(AuxBoardReplies, RenamingAndRemarksNeedAFoundCard)
{
    LocalMulFuncCardInfo onlyStored;
    onlyStored.mCardMac = QStringLiteral("0a35124");
    board->updateLocalMulFuncCardList(onlyStored);
    searchAnswered(kFirstCard);
    board->setFuncCardotherName(QStringLiteral("0a35124"), QStringLiteral("Lobby"));
    EXPECT_EQ(board->getLocalMulFuncCardList()[0].otherName, QString()) << "not found: nothing changes";
    board->setFuncCardotherName(QStringLiteral("0a35123"), QStringLiteral("Stage"));
    board->updatePowerRemark({{0, QStringLiteral("fan")}, {6, QStringLiteral("pump")}, {7, QStringLiteral("x")}});
    // The renamed card is last in either list: alone in the found one, behind onlyStored in the
    // stored one.
    for (const QList<LocalMulFuncCardInfo>& list : {board->getFindMulFuncCardList(), board->getLocalMulFuncCardList()}) {
        const LocalMulFuncCardInfo card = list.last();
        EXPECT_EQ(card.otherName, QStringLiteral("Stage"));
        EXPECT_EQ(card.powerRemark[0], qMakePair(0, QStringLiteral("fan")));
        EXPECT_EQ(card.powerRemark[3], qMakePair(3, QString()));
        EXPECT_EQ(card.powerRemark[6], qMakePair(6, QStringLiteral("pump")));
    }
}

// Sending cards in front of the multi-function cards, comm mode 4 only.
TEST_F(AuxBoardTest, SendingCardsAreListedOnceWithTheirAudioState)
{
    bindSerial(CommSerialViaSendCard);
    QSignalSpy added(board, &AuxBoard::signalUpdateSendCard);
    // Filled with 1, 2, 3 and so on, so no two bytes are equal and byte 37, the audio channel, is
    // 38.
    QByteArray block(105, 0);
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i + 1);
    // 0x32 and 0x02 differ only in the port half, so both mean sending card 2. The second record
    // adds no entry and emits no signal, and versions 4, 5 and 6 stay.
    feed(SendingCardFrames::sendCardRecord(0x32, {{4, 5, 6}}, block));
    feed(SendingCardFrames::sendCardRecord(0x02, {{7, 7, 7}}, QByteArray(105, 0)));
    ASSERT_EQ(added.count(), 1);
    ASSERT_EQ(board->getSendCardList().size(), 1);
    SendCardInfo card = board->getSendCardList()[0];
    EXPECT_EQ(card.card_addr, 2);
    EXPECT_EQ(card.main_version, 4);
    EXPECT_EQ(card.hardware_version, 5);
    EXPECT_EQ(card.firmware_version, 6);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&card.parameterBlock()), 105), block);

    feed(replyFrame(0x02, 0x99, 0, QByteArray::fromHex("0103")));
    EXPECT_EQ(board->getSendCardList()[0].audio_channel, block.at(37)) << "byte 7 = 0: ignored";
    // Address 0x12 is again card 2 on another port. With byte 7 set to 1 the two data bytes become
    // status 1 and channel 3.
    feed(replyFrame(0x12, 0x99, 1, QByteArray::fromHex("0103")));
    card = board->getSendCardList()[0];
    EXPECT_EQ(card.audio_working_status, 1);
    EXPECT_EQ(card.audio_channel, 3);
}

// In comm mode 4 such a record is listed; here the mode alone makes the board pass over it.
TEST_F(AuxBoardTest, SendingCardFramesAreIgnoredOnADirectLine)
{
    bindSerial(CommSerialDirect);
    feed(SendingCardFrames::sendCardRecord(0x02, {{4, 5, 6}}, QByteArray(105, 0)));
    EXPECT_TRUE(board->getSendCardList().isEmpty());
}

} // namespace
