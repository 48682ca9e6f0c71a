/*
 * Checks byte by byte what AuxBoard puts on its transport, plus the helpers for MAC text, adapter
 * names and relay bits. Tests bind a recording link, call prepareSendCMD and compare the record
 * with literals. On raw Ethernet a command is a 1024-byte block that starts with the card's MAC;
 * on a serial link it is wrapped in 1040 bytes, while sending cards get short plain frames. The
 * return value alone does not tell whether a frame went out, so the record is checked too.
 */
#include "AuxBoardTestSupport.h"

#include "Crc16.h"
#include "SendingCardFrames.h"

#include <QSignalSpy>

namespace {

constexpr int kWrappedPayload = 20;
constexpr int kWrappedPayloadEnd = 1038;

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Both ends of the 1040-byte wrap: the header and CRC must match the frame's own bytes.
void expectWrapped(const QByteArray& frame, const QByteArray& header, const QByteArray& payload)
{
    // A wrong size ends this helper at once, so the fixed offsets below are not read from a
    // shorter frame; the calling test carries on.
    ASSERT_EQ(frame.size(), 1040);
    EXPECT_EQ(frame.left(20).toHex(), header.toHex());
    EXPECT_EQ(frame.mid(kWrappedPayload, payload.size()).toHex(), payload.toHex());
    const int rest = kWrappedPayloadEnd - kWrappedPayload - payload.size();
    EXPECT_EQ(frame.mid(kWrappedPayload + payload.size(), rest), QByteArray(rest, 0));
    // The CRC covers header, payload and zero fill, and is stored low byte first.
    const quint16 crc = Crc16::GetCRC(frame.constData(), kWrappedPayloadEnd);
    EXPECT_EQ(uchar(frame.at(1038)), uchar(crc));
    EXPECT_EQ(uchar(frame.at(1039)), uchar(crc >> 8));
}

// The block opens with six 0xFF bytes in place of a MAC, then 0xC1 and a flag: 1 from the search,
// 0 from the stop call. The other 1016 bytes are zero.
TEST_F(AuxBoardTest, RawSearchIsA1024ByteBlockToEveryCard)
{
    RecordingLink raw;
    board->setCurrentCommMode(WorkingAuxCard, CommRawEthernet);
    board->setupCommunicationInterface(&raw);
    EXPECT_EQ(board->prepareSendCMD(FindMulFuncCard, 0, 0, nullptr), 0);
    EXPECT_EQ(board->stopRaveRadFindMulCard(), 0);
    ASSERT_EQ(raw.sent.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const SentFrame& frame = raw.sent[i];
        QByteArray expected = hex("ffffffffffffc1") + char(i == 0 ? 1 : 0);
        expected.append(QByteArray(1024 - expected.size(), 0));
        EXPECT_EQ(frame.bytes, expected) << i;
        EXPECT_EQ(frame.command, FindMulFuncCard);
        EXPECT_EQ(frame.wait, 0);
    }
}

TEST_F(AuxBoardTest, DirectSerialSearchIsTheGolden0xF2Wrap)
{
    bindSerial(CommSerialDirect);
    QSignalSpy batchStart(board, &AuxBoard::signalSendPagea);
    // A serial search returns -1 even though its frame goes out, so the record decides.
    EXPECT_EQ(board->prepareSendCMD(FindMulFuncCard, 0, 0, nullptr), -1);
    ASSERT_EQ(serial.sent.size(), 1);
    const QByteArray& frame = serial.sent[0].bytes;
    expectWrapped(frame, hex("aa881004ff000001f20100c10000ffffffffffff"), hex("c101"));
    // expectWrapped takes its expected CRC from Crc16; this literal holds Crc16 itself to a fixed
    // result.
    EXPECT_EQ(frame.mid(1038).toHex(), QByteArray("28a6"));
    EXPECT_EQ(serial.startPositions, QList<int>{0});
    ASSERT_EQ(batchStart.count(), 1);
    EXPECT_EQ(batchStart[0], (QList<QVariant>{0, 1}));
}

// Each card is addressed through the sending card that relayed its answer,
// whichever was searched last; a card not found takes the last address set.
TEST_F(AuxBoardTest, BehindSendingCardsTheSearchGoesToEachAndCommandsToTheCardsOwnSendingCard)
{
    bindSerial(CommSerialViaSendCard);
    for (uchar address : {1, 2})
        feed(SendingCardFrames::sendCardRecord(address, {{3, 1, 0}}, QByteArray(105, 0)));
    ASSERT_EQ(board->getSendCardList().size(), 2);
    board->prepareSendCMD(FindMulFuncCard, 0, 0, nullptr);
    // The answer comes from 0xF1, which ties kFirstCard to sending card 1 although the search
    // addressed card 2 after it.
    feed(MultiFunctionCardFrames::serialReply(0xF1, MultiFunctionCardFrames::searchRecord(kFirstCard)));
    const MultiFunctionCardFrames::Mac unknown = {0x00, 0x0A, 0x35, 0x01, 0x02, 0x09};
    const struct {
        const MultiFunctionCardFrames::Mac* card;
        const char* header;
    } cases[] = {
        {&kFirstCard, "aa881004f1000001f20100c30000000a35010203"},
        {&unknown, "aa881004f2000001f20100c30000000a35010209"},
    };
    for (const auto& c : cases) {
        board->setFuncCardMac(c.card->data());
        board->prepareSendCMD(SingleRelayState, 4, 1, nullptr);
        expectWrapped(serial.sent.last().bytes, hex(c.header), hex("c3040100"));
    }
    ASSERT_EQ(serial.sent.size(), 4);
    expectWrapped(serial.sent[0].bytes, hex("aa881004f1000001f20100c10000ffffffffffff"), hex("c101"));
    expectWrapped(serial.sent[1].bytes, hex("aa881004f2000001f20100c10000ffffffffffff"), hex("c101"));
}

// Bytes 2 and 3 of a frame hold its whole length, low byte first. The search is 10 bytes plus 2 of
// CRC, so 0x0C; the audio command is one byte longer, so 0x0D. Address 2 is sent as 0xF2, and of
// 0x105 only the low byte 0x05 goes out.
TEST_F(AuxBoardTest, SendingCardSearchEmptiesTheListAndSendsAPlainFrame)
{
    bindSerial(CommSerialViaSendCard);
    feed(SendingCardFrames::sendCardRecord(1, {{3, 1, 0}}, QByteArray(105, 0)));
    ASSERT_EQ(board->getSendCardList().size(), 1);
    EXPECT_EQ(board->prepareSendCMD(FindSendCard, 1, 0, nullptr), -1);
    EXPECT_TRUE(board->getSendCardList().isEmpty());
    board->setCurrentSendCardAddr(2);
    EXPECT_EQ(board->prepareSendCMD(SendCardAudioState, 1, 0x105, nullptr), -1);
    ASSERT_EQ(serial.sent.size(), 2);
    QByteArray search = hex("aa880c00ff0000008001");
    const quint16 crc = Crc16::GetCRC(search.constData(), size_t(search.size()));
    search.append(char(crc & 0xFF)).append(char(crc >> 8));
    EXPECT_EQ(serial.sent[0].bytes.toHex(), search.toHex());
    EXPECT_EQ(serial.sent[1].bytes.left(11).toHex(), QByteArray("aa880d00f2000000990105"));
}

// Each command's payload, whether the serial link waits for the card and
// whether replies are taken afterwards.
struct CommandCase {
    int cmd;
    int a;
    int b;
    QByteArray data;
    QByteArray payload;
    uchar wait;
    bool busy;
};

// How much of a value is sent depends on the command: GroupRelayState keeps only the low byte of
// 0x1A5 (c4 a5), while GroupIoState sends both bytes of 0x1234, low first (c6 34 12).
// TimingTaskList copies as many data bytes as its first argument says. The three commands with
// wait 1 are also the three that leave the busy flag clear.
TEST_F(AuxBoardTest, EveryCommandCarriesItsPayload)
{
    const CommandCase cases[] = {
        {FuncCardAudioState, 1, 0, {}, hex("c10100"), 0, true},
        {SingleRelayState, 3, 1, {}, hex("c3030100"), 0, true},
        {GroupRelayState, 0x1A5, 0, {}, hex("c4a5"), 1, false},
        {SingleIoState, 2, 1, {}, hex("c50201"), 1, false},
        {GroupIoState, 0x1234, 0, {}, hex("c63412"), 1, false},
        {SaveParaToMulFuncCard, 0, 0, {}, hex("c7"), 0, true},
        {CorrectionTime, 0, 0, hex("1e0f0c0d0c4303"), hex("c81e0f0c0d0c4303"), 0, true},
        {ReadDetectionParam, 0, 0, {}, hex("c9"), 0, true},
        {TimingTaskList, 4, 0, hex("04000000"), hex("ca04000000"), 0, true},
        {RefreshTimingParam, 0, 0, {}, hex("cb"), 0, true},
        {SensorDetection, 2, 7, hex("010203040506070809"), hex("02010203040506070809"), 0, true},
        {ReadAudioStatus, 0, 0, {}, {}, 0, true},
        {TimingTaskSwitchClose, 0, 0, {}, hex("ce00"), 0, true},
        {TimingTaskSwitchReset, 0, 0, {}, hex("cf00"), 0, true},
    };
    bindSerial(CommSerialDirect);
    board->setFuncCardMac(kFirstCard.data());
    QSignalSpy readings(board, &AuxBoard::signalRecvDetectionInfo);
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.cmd);
        board->stopFunctionCard();
        serial.sent.clear();
        // prepareSendCMD takes a non-const pointer, so it gets a copy of the table's bytes.
        QByteArray data = c.data;
        EXPECT_EQ(board->prepareSendCMD(c.cmd, c.a, c.b, reinterpret_cast<uchar*>(data.data())), 0);
        ASSERT_EQ(serial.sent.size(), 1);
        // On a direct line every address, as the search; no search is needed for it.
        QByteArray header = hex("aa881004ff000001f20100") + char(c.cmd) + hex("0000") + macBytes(kFirstCard);
        expectWrapped(serial.sent[0].bytes, header, c.payload);
        EXPECT_EQ(serial.sent[0].wait, c.wait);
        // Whether a reply is taken now shows the busy flag.
        const int before = readings.count();
        feed(MultiFunctionCardFrames::serialReply(0xFF, MultiFunctionCardFrames::reply(kFirstCard, 0xC9, {})));
        EXPECT_EQ(readings.count() - before, c.busy ? 1 : 0);
    }
}

// Raw Ethernet has no 20-byte header: the block is MAC, payload and zero fill. With no payload,
// 1024 - 6 = 1018 zero bytes follow the MAC.
TEST_F(AuxBoardTest, RawCommandsPassTheWaitFlagAsCardIndex)
{
    RecordingLink raw;
    board->setCurrentCommMode(WorkingAuxCard, CommRawEthernet);
    board->setupCommunicationInterface(&raw);
    board->setFuncCardMac(kFirstCard.data());
    board->prepareSendCMD(GroupIoState, 0x0102, 0, nullptr);
    board->prepareSendCMD(ReadAudioStatus, 0, 0, nullptr);
    ASSERT_EQ(raw.sent.size(), 2);
    EXPECT_EQ(raw.sent[0].wait, 1);
    EXPECT_EQ(raw.sent[0].bytes.left(9), macBytes(kFirstCard) + hex("c60201"));
    EXPECT_EQ(raw.sent[1].wait, 0);
    EXPECT_EQ(raw.sent[1].bytes, macBytes(kFirstCard) + QByteArray(1018, 0)) << "0xCD has no payload";
}

TEST_F(AuxBoardTest, UnknownCodesAndMissingTransportSendNothing)
{
    // Has to run before bindSerial, while the board still has no transport.
    EXPECT_EQ(board->prepareSendCMD(SaveParaToMulFuncCard, 0, 0, nullptr), -1) << "no transport";
    bindSerial(CommSerialDirect);
    for (int code : {0, 0x81, 0x98, 0xC0, 0xD0, 0xF2})
        EXPECT_EQ(board->prepareSendCMD(code, 1, 1, nullptr), -1) << code;
    board->setCurrentCommModeByLoad(WorkingAuxCard, CommNetwork);
    EXPECT_EQ(board->prepareSendCMD(SaveParaToMulFuncCard, 0, 0, nullptr), -1) << "comm mode 2 has no frame";
    EXPECT_TRUE(serial.sent.isEmpty());
}

// The payload area is 1038 - 20 = 1018 bytes and the command code takes the first, which leaves
// 1017 for tasks. The array has 1018 bytes so that both lengths name real data.
TEST_F(AuxBoardTest, ATaskListLongerThanThePayloadIsRefused)
{
    bindSerial(CommSerialDirect);
    QByteArray tasks(1018, 0x11);
    auto* data = reinterpret_cast<uchar*>(tasks.data());
    EXPECT_EQ(board->prepareSendCMD(TimingTaskList, 1018, 0, data), -1);
    EXPECT_TRUE(serial.sent.isEmpty());
    EXPECT_EQ(board->prepareSendCMD(TimingTaskList, 1017, 0, data), 0);
    ASSERT_EQ(serial.sent.size(), 1);
    EXPECT_EQ(serial.sent[0].bytes.mid(20, 1018), hex("ca") + tasks.left(1017));
}

// Each byte is written without a leading zero: 00 0A 35 01 02 03 becomes 0, a, 35, 1, 2, 3.
// setFuncCardotherName takes a card in this form.
TEST_F(AuxBoardTest, MacTextIsUnpaddedLowerCaseHex)
{
    board->setFuncCardMac(kFirstCard.data());
    EXPECT_EQ(board->getCurFuncCardMac(), QStringLiteral("0a35123"));
    const uchar other[6] = {0xAB, 0xFF, 0x10, 0x00, 0x0F, 0xC4};
    board->setFuncCardMac(other);
    EXPECT_EQ(board->getCurFuncCardMac(), QStringLiteral("abff100fc4"));
}

// The first word with NPF_ is taken and loses its "Device" part, which leaves two backslashes in
// the first case. Without one, "1. eth0 (Intel PRO)" gives the word after the number, and a text
// of neither form is kept, spaces included.
TEST_F(AuxBoardTest, AdapterNameIsTheCaptureDeviceWordWithoutDevice)
{
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"1. \\Device\\NPF_{A1B2} (Intel)", "\\\\NPF_{A1B2}"},
        {"  Realtek   PCIe  ", "  Realtek   PCIe  "},
        {"eth0 NPF_one NPF_two", "NPF_one"},
        {"1. eth0 (Intel PRO)", "eth0"},
    };
    for (const auto& c : cases) {
        board->setNetDevName(QString::fromLatin1(c.text));
        EXPECT_EQ(board->getLoadNetDevName(), QString::fromLatin1(c.name)) << c.text;
    }
    EXPECT_EQ(board->getNetDevName(), QString()) << "no raw transport";
    EXPECT_EQ(board->getNetDevNum(), -1);
}

// Channel n is bit n, so state 1 on channel 3 gives 0x08 and state 0 turns 0xFF into 0xF7. State
// 2, channel 9 or enable 0 leave the byte alone. Channel 8 has no bit in a uchar, so the result is
// 0x00 as well.
TEST_F(AuxBoardTest, PowerBitSetOnlyForChannelsUpTo8AndStates0And1)
{
    const struct {
        uchar bits;
        uchar channel;
        uchar state;
        int enable;
        uchar expected;
    } cases[] = {
        {0x00, 3, 1, 1, 0x08}, {0xFF, 3, 0, 1, 0xF7}, {0x00, 3, 2, 1, 0x00}, {0x00, 9, 1, 1, 0x00},
        {0x00, 3, 1, 0, 0x00}, {0x00, 8, 1, 1, 0x00}, {0x01, 0, 0, 1, 0x00},
    };
    for (const auto& c : cases) {
        uchar bits = c.bits;
        AuxBoard::powerBitSet(&bits, c.channel, c.state, c.enable);
        EXPECT_EQ(bits, c.expected) << int(c.channel) << " " << int(c.state) << " " << c.enable;
    }
}

} // namespace
