/*
 * Checks how TransmitterDeck turns answer frames into records, lists and signals. The frames,
 * built by the SendingCardFrames helpers, mostly go straight into readMyCom without a link, and
 * the tests then read what the deck holds. State builds up within a test, so order counts: port
 * counts must come before counted parameters, and positions are taken up only once receiving cards
 * are listed. The later tests also cover binding a SerialLink, read-back tables and the calls
 * offered through LedScreenBase.
 */
#include "TransmitterDeck.h"

#include "ReplyFrame.h"
#include "SerialLink.h"
#include "SendingCardFrames.h"
#include "TestApplication.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace SendingCardFrames;

// Byte i holds i + 1, so a field at offset n reads n + 1 and a shifted field shows at once: offset
// 0 reads 1, offset 15 reads 16, offset 104 reads 105.
QByteArray block105()
{
    QByteArray block(105, 0);
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i + 1);
    return block;
}

// A receiving card's parameter block with its scan size and blanking count set.
QByteArray recvBlock(quint16 scan, quint16 count, quint16 boxWidth)
{
    QByteArray block(109, 0);
    // Offsets are those of the whole record, whose first 22 bytes are not in this block, so record
    // offset 52 lands in bytes 30 and 31. The low byte goes first.
    const auto put = [&block](int recordOffset, quint16 v) {
        block[recordOffset - 22] = char(v & 0xFF);
        block[recordOffset - 21] = char(v >> 8);
    };
    put(22, scan);     // boxScanWidth
    put(24, scan / 2); // boxScanHeight
    put(32, boxWidth);
    put(52, count);    // screen_brightness, as the card's blanking count
    return block;
}

// The argument last ends the six-byte cardMac, so different values stand for different cards.
// Tests vary the width to tell a first answer from an update.
QByteArray image(uchar last, quint16 boxWidth = 64)
{
    return recordImage({0x10, 0x11, 0x12, 0x13, 0x14, last}, {1, 2, 3}, recvBlock(256, 128, boxWidth));
}

// A manager with no transport, handed the cards' answers directly.
class TransmitterDeckReplies : public ::testing::Test {
protected:
    void SetUp() override { ensureCoreApplication(); }

    // Taking the frame by value gives the deck a writable buffer and leaves the caller's frame
    // unchanged. The buffer ends with the call, so the deck has to copy what it keeps.
    void give(QByteArray frame) { deck.readMyCom(reinterpret_cast<uchar*>(frame.data()), frame.size()); }

    // A fresh deck has a null list, which gives an empty result here. Addresses come in list
    // order.
    QList<int> sendCardAddresses()
    {
        QList<int> result;
        if (deck.getSendCardList())
            for (const SendCardInfo* card : *deck.getSendCardList())
                result << card->card_addr;
        return result;
    }

    // The counts say how many records to make, and the parameter answer then makes them. This
    // leaves four: the template at index 0 and cards 0 to 2 at indexes 1 to 3.
    void countThreeCardsOnPort0()
    {
        give(portCounts(0, {3, 0, 0, 0, 0, 0, 0, 0}));
        give(countedParameters(0, 7, image(0x20)));
    }

    TransmitterDeck deck;
};

TEST_F(TransmitterDeckReplies, SendCardAnswerBecomesItsRecord)
{
    QSignalSpy found(&deck, &TransmitterDeck::signalFoundSendCard);
    give(sendCardRecord(0x02, {3, 1, 7}, block105()));
    ASSERT_EQ(sendCardAddresses(), QList<int>{2});
    const SendCardInfo* card = deck.getSendCardList()->first();
    EXPECT_EQ(card->main_version, 3);
    EXPECT_EQ(card->hardware_version, 1);
    EXPECT_EQ(card->firmware_version, 7);
    EXPECT_EQ(card->versionNumber(), 30107);
    EXPECT_EQ(card->work_mode, 1);
    EXPECT_EQ(card->screen_width, 11 | (12 << 8));
    EXPECT_EQ(card->color_r_temp, 16);
    EXPECT_EQ(card->autoBrightness_screen[15], 105);
    EXPECT_EQ(std::memcmp(&card->parameterBlock(), block105().constData(), 105), 0);
    EXPECT_TRUE(card->netText.isEmpty() && card->Image_Path.isEmpty());
    ASSERT_EQ(found.count(), 1);
    // The argument is the number of sending cards listed, not the address, which is 2 here.
    EXPECT_EQ(found.at(0).at(0).toInt(), 1);
}

// What the manager must not take as a sending card, or not twice.
TEST_F(TransmitterDeckReplies, OnlyNewWholeSendCardAnswersAreRecorded)
{
    give(sendCardRecord(0x00, {3, 0, 0}, block105()));
    QSignalSpy found(&deck, &TransmitterDeck::signalFoundSendCard);

    // This frame and the nine-byte one use address 1, which a later case adds, so a refused answer
    // must leave nothing behind that blocks the address.
    QByteArray badStart = sendCardRecord(0x01, {3, 0, 0}, block105());
    badStart[1] = char(0x89);
    QByteArray nineBytes = shortReplyFrame(0x01, 0x80);
    QByteArray brokenCrc = sendCardRecord(0x03, {2, 0, 0}, QByteArray(105, 0));
    brokenCrc[brokenCrc.size() - 1] = char(~brokenCrc.at(brokenCrc.size() - 1));
    // The expected lists are cumulative, as one deck receives the frames in this order. Moving a
    // case changes what the later ones must expect.
    const struct {
        const char* what;
        QByteArray frame;
        QList<int> addresses;
    } cases[] = {
        {"bad start bytes", badStart, {0}},
        {"nine-byte answer", nineBytes, {0}},
        {"same address again", sendCardRecord(0x00, {9, 9, 9}, QByteArray(105, 0)), {0}},
        {"a second card", sendCardRecord(0x01, {3, 0, 0}, block105()), {0, 1}},
        // The link drops corrupt frames; the manager reads whatever it is handed.
        {"wrong CRC", brokenCrc, {0, 1, 3}},
        {"short answer reads zeros", sendCardRecord(0x04, {2, 2, 99}, QByteArray(4, char(0xEE))), {0, 1, 3, 4}},
    };
    for (const auto& c : cases) {
        give(c.frame);
        EXPECT_EQ(sendCardAddresses(), c.addresses) << c.what;
    }
    EXPECT_EQ(deck.getSendCardList()->first()->main_version, 3) << "the first answer stays";
    const SendCardInfo* shortOne = deck.getSendCardList()->last();
    // Four block bytes arrived, each 0xEE, and work_mode is the first. The next fields would take
    // in the checksum, so the checks pick ones past it.
    EXPECT_EQ(shortOne->work_mode, 0xEE);
    EXPECT_EQ(shortOne->screen_xpos, 0) << "past the CRC the cleared buffer reads zeros";
    EXPECT_EQ(shortOne->autoBrightness_screen[15], 0);
    ASSERT_EQ(found.count(), 3);
    EXPECT_EQ(found.at(2).at(0).toInt(), 4);
}

TEST_F(TransmitterDeckReplies, PortCountsAreMaskedAndBecomeRecords)
{
    QSignalSpy found(&deck, &TransmitterDeck::signalFoundRecvCard);
    give(portCounts(0x01, {3, 0, 2, 0, 0, 0, 0, 0}));
    ASSERT_NE(deck.getunitCountList(), nullptr);
    ASSERT_EQ(deck.getunitCountList()->size(), 2);
    EXPECT_EQ(found.count(), 2);
    EXPECT_EQ(found.at(1).at(0).toInt(), 2);
    const UnitBoxCountInfo* port2 = deck.getunitCountList()->at(1);
    EXPECT_EQ(port2->sendCardAddr, 1);
    EXPECT_EQ(port2->port, 2);
    EXPECT_EQ(port2->count, 2);

    // The 11-bit count: 0x0FFF counts as 0x07FF, of which the record keeps 0xFF; 300 keeps 44.
    // Another card's counts join the list; a port counted again is updated in place,
    // and a port of the answering card that now counts none is no longer listed.
    give(portCounts(0x02, {0x0FFF, 300, 0, 0, 0, 0, 0, 0}));
    // Card 1 goes from ports 0 and 2 to port 0 alone, so the list shrinks from four records to
    // three. Clearing the spy leaves just the recount's signal, which carries 3.
    found.clear();
    give(portCounts(0x01, {5, 0, 0, 0, 0, 0, 0, 0}));
    QList<QList<int>> records;
    for (const UnitBoxCountInfo* c : *deck.getunitCountList())
        records << QList<int>{c->sendCardAddr, c->port, c->count};
    EXPECT_EQ(records, (QList<QList<int>>{{1, 0, 5}, {2, 0, 0xFF}, {2, 1, 44}}));
    ASSERT_EQ(found.count(), 1);
    EXPECT_EQ(found.at(0).at(0).toInt(), 3);

    // Counted cards are made only for ports still counted.
    give(countedParameters(1, 7, image(0x20)));
    // The answer comes from card 1 but makes records for card 2's ports too: the template, 5 for
    // card 1, then 255 and 44 for card 2, 305 in all.
    EXPECT_EQ(deck.unitBoxes()->size(), 1 + 5 + 255 + 44);
}

TEST_F(TransmitterDeckReplies, CountedCardsShareOneParameterSetBehindTheTemplate)
{
    give(countedParameters(0, 7, image(0x20)));
    EXPECT_EQ(deck.getunitCountList(), nullptr) << "before any port count: ignored";

    countThreeCardsOnPort0();
    QList<UnitBoxPara*>* list = deck.getUniboxList();
    ASSERT_EQ(list->size(), 4);
    // getUniboxList writes the current record over element 0 as it hands out the list, so the two
    // are equal here.
    EXPECT_EQ(std::memcmp(list->at(0), deck.getCurrentUnitboxPara(), sizeof(UnitBoxPara)), 0);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(list->at(i)->boxNum, i - 1);
        EXPECT_EQ(list->at(i)->mPortNum, 0);
        EXPECT_EQ(list->at(i)->boxWidth, 64);
        EXPECT_EQ(list->at(i)->cardMac[5], 0x20);
        EXPECT_EQ(int(list->at(i)->mDataType), 0x55AA); // an odd offset in the packed record
        // Blanking count 128 of scan 256 is half brightness: (256 - 128) * 510 / 256 / 2.
        EXPECT_EQ(list->at(i)->screen_brightness, 127);
    }
}

TEST_F(TransmitterDeckReplies, PositionsAreReadOnlyAsFarAsTheyArrived)
{
    // An entry holds port, card number, three version bytes, start x and y, width and height. With
    // no receiving card listed, an entry does not create one.
    give(positions(0, 1, {{0, 0, {4, 4, 4}, 7, 7, 7, 7}}));
    EXPECT_EQ(deck.unitBoxes(), nullptr) << "before any receiving card: ignored";

    countThreeCardsOnPort0();
    give(positions(0, 1, {{0, 0, {4, 5, 6}, 10, 20, 0x0FFF, 48}}));
    // The count claims 0x3FFF entries; one arrived. Zeros past it would read as an
    // entry for card 0 on port 0.
    give(positions(0, 0xFFFF, {{0, 1, {7, 8, 9}, 30, 40, 50, 60}}));

    // The list as it is: getUniboxList would copy the current record over element 0.
    const QList<UnitBoxPara*>& list = *deck.unitBoxes();
    // Card 0 is checked after the second answer as well, so a stray entry of zeros would show as
    // start x 0 instead of 10.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(list.at(1)->version), 3), QByteArray("\x04\x05\x06"));
    EXPECT_EQ(list.at(1)->boxStartX, 10);
    EXPECT_EQ(list.at(1)->boxStartY, 20);
    EXPECT_EQ(list.at(1)->boxWidth, 0x07FF);
    EXPECT_EQ(list.at(1)->boxHeight, 48);
    EXPECT_EQ(list.at(2)->boxStartX, 30);
    EXPECT_EQ(list.at(2)->boxHeight, 60);
    EXPECT_EQ(list.at(3)->boxWidth, 64) << "no entry for card 2";
    // The template at index 0 also reads card 0 on port 0 of sending card 0, yet stays as it was.
    ASSERT_EQ(list.at(0)->mSendNum + list.at(0)->mPortNum + list.at(0)->boxNum, 0);
    EXPECT_EQ(std::memcmp(list.at(0), deck.getCurrentUnitboxPara(), sizeof(UnitBoxPara)), 0);
}

TEST_F(TransmitterDeckReplies, SingleCardsAreFoundOnceAndTheFirstBecomesCurrent)
{
    QByteArray block = block105();
    block[15] = char(77); // color_r_temp
    give(sendCardRecord(0, {3, 0, 0}, block));
    QSignalSpy found(&deck, &TransmitterDeck::signalFoundRecvCard);

    give(singleCard(0, 2, 5, image(0x01, 96)));
    const UnitBoxPara* current = deck.getCurrentUnitboxPara();
    EXPECT_EQ(current->boxWidth, 96);
    EXPECT_EQ(current->boxNum, 5);
    EXPECT_EQ(current->mPortNum, 2);
    EXPECT_NE(current->mRedCali, 77) << "the colour goes to the listed record only";

    give(singleCard(0, 3, 0, image(0x02, 80)));
    give(singleCard(0, 2, 5, image(0x01, 128))); // known card: updated, no signal
    ASSERT_EQ(found.count(), 2);
    EXPECT_EQ(found.at(1).at(0).toInt(), 2);
    const QList<UnitBoxPara*>& list = *deck.unitBoxes();
    // Cards found singly have no template in front of them, so index 0 is the first card, unlike
    // in the list made from port counts.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0)->boxWidth, 128);
    EXPECT_EQ(list.at(1)->mPortNum, 3);
    EXPECT_EQ(list.at(1)->mRedCali, 0);
    // The image passed here has width 64 while the listed record has 80, so the match does not
    // depend on the width. A null image gives -1.
    EXPECT_EQ(TransmitterDeck::matchCard(list, reinterpret_cast<const uchar*>(image(0x02).constData())), 1);
    EXPECT_EQ(TransmitterDeck::matchCard(list, nullptr), -1);
}

TEST_F(TransmitterDeckReplies, SingleCardAnswerGetsTheFirstSendCardsColours)
{
    QByteArray block = block105();
    block[15] = char(77);
    block[16] = char(78);
    block[17] = char(79);
    give(sendCardRecord(0, {3, 0, 0}, block));
    give(singleCard(0, 0, 0, image(0x01)));
    // unitBoxes gives the list untouched; getUniboxList would put the current record, which does
    // not get these colours, over element 0.
    const QList<UnitBoxPara*>& list = *deck.unitBoxes();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.at(0)->mRedCali, 77);
    EXPECT_EQ(list.at(0)->mGreenCali, 78);
    EXPECT_EQ(list.at(0)->mBlueCali, 79);
}

TEST_F(TransmitterDeckReplies, RecordImageWithoutItsMarkIsIgnored)
{
    QByteArray unmarked = image(0x01);
    unmarked[18] = 0;
    give(singleCard(0, 0, 0, unmarked));
    give(countedParameters(0, 6, unmarked));
    EXPECT_EQ(deck.unitBoxes(), nullptr);
}

TEST_F(TransmitterDeckReplies, LinkTestAnswersCountAlsoWhenShortest)
{
    give(sendCardRecord(0, {3, 0, 0}, block105()));
    QSignalSpy sent(&deck, &TransmitterDeck::sendPkgNum);
    QSignalSpy received(&deck, &TransmitterDeck::receivePkgNum);
    deck.communicateTest(-1, 60000);
    // The test is stopped before the answers are handed over, so answers that come late still
    // count.
    deck.stopCommunicationTest(true);
    ASSERT_EQ(sent.count(), 1);

    give(shortReplyFrame(0, 0x9F));
    give(replyFrame(0, 0x9F, 0, QByteArray::fromHex("ff9f8001")));
    give(shortReplyFrame(0, 0x98)); // an acknowledgement without its sub-code
    ASSERT_EQ(received.count(), 2);
    EXPECT_EQ(received.at(1).at(0).toInt(), 2);
}

TEST_F(TransmitterDeckReplies, BindingTheLinkAgainConnectsOnce)
{
    SerialLink link(SerialPortProvider({}, false));
    deck.setupCommunicationInterface(nullptr);
    EXPECT_EQ(deck.getCommunicationInterface(), nullptr);
    deck.setupCommunicationInterface(&link);
    deck.setupCommunicationInterface(&link);
    EXPECT_EQ(deck.getCommunicationInterface(), &link);
    deck.setCommunicationMsgDlg(true);
    EXPECT_TRUE(link.comSend()->supervisor()->quiet());

    QSignalSpy found(&deck, &TransmitterDeck::signalFoundSendCard);
    QSignalSpy saved(&deck, &TransmitterDeck::signalSaveOK);
    QByteArray answer = sendCardRecord(0, {3, 0, 0}, block105());
    emit link.comSend()->sighalApplayPar(reinterpret_cast<uchar*>(answer.data()), answer.size());
    emit link.comSend()->signalSaveOK();
    EXPECT_EQ(found.count(), 1);
    // This count is the one that shows a double connection: a repeated sending card answer is
    // dropped by its address, while a save signal would be passed on twice.
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(deck.comPort(), -1) << "the number of the port that answered: none here";
}


// A row table on the wire: entry i reads i * 3, low byte first.
QByteArray rowTableBytes(int entries = 512)
{
    // The default table is 1024 bytes. Values outgrow one byte from entry 86 on: 258 goes out as
    // 02 01.
    QByteArray table;
    for (int i = 0; i < entries; ++i)
        table.append(char((i * 3) & 0xFF)).append(char((i * 3) >> 8));
    return table;
}

TEST_F(TransmitterDeckReplies, ReadBackAnswersAreKept)
{
    give(sendCardRecord(0, {3, 0, 0}, block105()));
    QSignalSpy finished(&deck, &TransmitterDeck::readbackParaFinish);
    const UnitBoxReadback& readback = deck.readback();
    EXPECT_EQ(readback.readback_rgb_height, 4);

    // A row table asked for on its own: kept, nothing finished.
    give(readBack(0, 3, rowTableBytes()));
    EXPECT_TRUE(deck.getReadbackPytonTabFlag());
    EXPECT_EQ(readback.mReadbackRowPythonTable[511], 1533);
    EXPECT_EQ(finished.count(), 0);

    // The register block of a read-back of kind 2, then its row table.
    deck.readScreenParaBack(2);
    // Both fields are read low byte first: 02 01 at offset 104 gives 0x0102, and 04 03 at offset
    // 106 gives 0x0304.
    QByteArray block(1330, 0);
    block[104] = 0x02;
    block[105] = 0x01;
    block[106] = 0x04;
    block[107] = 0x03;
    give(readBack(0, 2, block));
    EXPECT_EQ(readback.readback_rgb_height, 0x0102);
    EXPECT_EQ(readback.readback_trun_back, 0x0304);
    EXPECT_EQ(finished.count(), 0);
    // A short table: entry 4 reads the frame's CRC, the entries past it zeros from the cleared buffer.
    give(readBack(0, 3, rowTableBytes(4)));
    EXPECT_EQ(finished.count(), 1);
    // Entry 3 is the last one sent, 3 * 3. Entry 4 goes unchecked, as its value depends on the
    // checksum. The zeros replace the full table kept earlier, so entry 511 drops from 1533 to 0.
    EXPECT_EQ(readback.mReadbackRowPythonTable[3], 9);
    EXPECT_EQ(readback.mReadbackRowPythonTable[5], 0);
    EXPECT_EQ(readback.mReadbackRowPythonTable[511], 0);

    // Other kinds are ignored; the read-back is no longer pending.
    give(readBack(0, 5, rowTableBytes()));
    give(readBack(0, 3, rowTableBytes()));
    EXPECT_EQ(readback.mReadbackRowPythonTable[4], 12);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(TransmitterDeckReplies, ManagerServesTheDeviceInterface)
{
    LedScreenBase& base = deck;
    EXPECT_FALSE(base.checkCommunicationStatus());
    EXPECT_EQ(base.getScreenPrintX(), 0);
    EXPECT_EQ(base.getScreenPrintY(), 0);
    EXPECT_EQ(base.getScreenPrintWidth(), 256);
    EXPECT_EQ(base.getScreenPrintHeight(), 128);
    EXPECT_EQ(base.getBrokeLineCount(), 1);
    EXPECT_EQ(base.getScreenColorType(), 0);
    base.setScreenType(3);
    EXPECT_EQ(base.getScreenType(), 3);
    const Step4ColorData colours = base.getStep4ColorData();
    EXPECT_EQ(QList<int>({colours.color[0], colours.color[1], colours.color[2], colours.color[3]}),
              QList<int>({2, 1, 0, 3}));
    const PlayWinMode win = base.getPlayWinMode();
    EXPECT_EQ(QList<int>({win.type, win.x, win.y, win.width, win.height}), QList<int>({0, 0, 0, 0, 0}));
    // The result is read as raw bytes up to index 263, so it has to be at least 264 bytes long.
    const uchar* scan = reinterpret_cast<const uchar*>(base.getUnitBoxPapr());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(scan), 8), QByteArray::fromHex("0800010108080800"));
    EXPECT_EQ(scan[135], 0);
    EXPECT_EQ(scan[263], 0);

    // The frame checksum, whole and continued.
    QByteArray bytes = QByteArray::fromHex("aa880c000f0000008001");
    auto* data = reinterpret_cast<uchar*>(bytes.data());
    // An empty range returns the starting value 0xFFFF. Seeding GetMultiCRC with it for the first
    // 4 bytes, then with that result for the other 6, must equal the checksum of all ten in one
    // go.
    EXPECT_EQ(base.GetCRC(data, 0), 0xFFFF);
    const ushort whole = base.GetCRC(data, ushort(bytes.size()));
    EXPECT_EQ(base.GetMultiCRC(data + 4, 6, base.GetMultiCRC(data, 4, 0xFFFF)), whole);

    // Nothing to send to: no sending card, no transport.
    EXPECT_EQ(base.getSendCardList(), nullptr);
    base.findSendCard(0);
    EXPECT_EQ(base.getSendCardList(), nullptr);
}

} // namespace
