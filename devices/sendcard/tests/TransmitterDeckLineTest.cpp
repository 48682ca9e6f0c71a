#include "TransmitterDeckLine.h"

#include "ConnectionCards.h"
#include "RowPythonTable.h"

#include <cstring>

namespace {

using namespace TransmitterDeckLineFixture;

// Card 0 (version 2.2.99) with two receiving cards on port 0 and one on port 1,
// card 1 (version 3.0.0) with one on port 0.
QList<Card> twoCards()
{
    Card first;
    first.address = 0;
    first.version = {2, 2, 99};
    first.receivingCards = {recvCard(0, 1), recvCard(0, 2), recvCard(1, 3)};
    Card second;
    second.address = 1;
    second.version = {3, 0, 0};
    second.receivingCards = {recvCard(0, 4)};
    return {first, second};
}

TEST_F(TransmitterDeckLine, SearchListsEveryCardOnce)
{
    QList<Card> cards = twoCards();
    cards << cards.first(); // a second card answering as card 0
    connectCards(cards);
    QSignalSpy found(&deck, &TransmitterDeck::signalFoundSendCard);
    deck.findSendCard(0);
    EXPECT_FALSE(deck.findIsStopped());
    // Two addresses among three answers: a repeated address was among them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answersWith(0x80, 117) >= 3; }, kDeadlineMs)) << dump().toStdString();

    ASSERT_EQ(deck.getSendCardList()->size(), 2);
    QList<int> addresses;
    for (const SendCardInfo* card : *deck.getSendCardList()) {
        addresses << card->card_addr;
        EXPECT_EQ(card->comPort, 4);
    }
    std::sort(addresses.begin(), addresses.end());
    EXPECT_EQ(addresses, (QList<int>{0, 1}));
    ASSERT_EQ(found.count(), 2);
    EXPECT_EQ(found.at(0).at(0).toInt(), 1);
    EXPECT_EQ(found.at(1).at(0).toInt(), 2);
    EXPECT_EQ(deck.comPort(), 4);

    // A new search starts from an empty list.
    found.clear();
    deck.findSendCard(0);
    EXPECT_TRUE(deck.getSendCardList()->isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return found.count() == 2; }, kDeadlineMs));

    deck.stopFindSendCard();
    EXPECT_TRUE(deck.findIsStopped());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentTo(0x80, 0x00, 0x0F) >= 2; }, kDeadlineMs)) << "the probe's and ours";
}

TEST_F(TransmitterDeckLine, ReceivingCardSearchAsksTheOldestCardsWay)
{
    connectCards(twoCards());
    findCards(2);
    QSignalSpy counted(&deck, &TransmitterDeck::signalFoundRecvCard);

    // 2.2.99 is the first version that counts per port.
    deck.startFindRecvCard();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counted.count() == 3; }, kDeadlineMs));
    EXPECT_EQ(sentTo(0x81, 3, 0xF0), 1);
    EXPECT_EQ(sentTo(0x81, 3, 0xF1), 1);
    const QByteArray request = cardsGot.frames.last();
    EXPECT_EQ(request.size(), 12);
    EXPECT_EQ(uchar(request.at(5)), 0xFF);
    ASSERT_EQ(deck.getunitCountList()->size(), 3);
    QList<QList<int>> records;
    for (const UnitBoxCountInfo* c : *deck.getunitCountList())
        records << QList<int>{c->sendCardAddr, c->port, c->count};
    EXPECT_EQ(records, (QList<QList<int>>{{0, 0, 2}, {0, 1, 1}, {1, 0, 1}}));

    // The parameters of every counted card: one record each behind the template.
    deck.findRecvCard(7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return deck.unitBoxes() && deck.unitBoxes()->size() == 5; }, kDeadlineMs));
    QList<QList<int>> boxes;
    for (int i = 1; i < 5; ++i)
        boxes << QList<int>{deck.unitBoxes()->at(i)->mSendNum, deck.unitBoxes()->at(i)->mPortNum,
                            deck.unitBoxes()->at(i)->boxNum};
    EXPECT_EQ(boxes, (QList<QList<int>>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}}));

    // Both cards answered both requests; with a card older than 2.2.99 every
    // receiving card answers for itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answersWithSubCode(0x81, 7) >= 4; }, kDeadlineMs)) << dump().toStdString();
    deck.getSendCardList()->first()->firmware_version = 98;
    counted.clear();
    deck.startFindRecvCard();
    ASSERT_NE(deck.unitBoxes(), nullptr);
    EXPECT_TRUE(deck.unitBoxes()->isEmpty());
    EXPECT_EQ(deck.getunitCountList(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return counted.count() == 4; }, kDeadlineMs));
    EXPECT_EQ(sentTo(0x81, 1, 0xF0), 1);
    EXPECT_EQ(sentTo(0x81, 1, 0xF1), 1);
    EXPECT_EQ(deck.getCurrentUnitboxPara()->cardMac[5], 1);
}

TEST_F(TransmitterDeckLine, StopIsRepeatedForASilentCardThreeTimesAtMost)
{
    connectCards(twoCards());
    findCards(2);
    const auto* check = deck.findChild<QTimer*>(QStringLiteral("stopCheck"));
    ASSERT_NE(check, nullptr);
    constexpr uchar kStopAcknowledged = 0x98;

    // Both acknowledge: sent once. The stop frames of mode 3 that follow show
    // that nothing was repeated before them, since the line keeps the order.
    deck.stopFindRecvCard(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answersWithSubCode(kStopAcknowledged, 0x81) == 2; }, kDeadlineMs))
        << dump().toStdString();
    EXPECT_EQ(check->interval(), kTimings.stopCheckMs);
    runStopCheck();
    EXPECT_FALSE(check->isActive());

    // Mode 3 is not checked.
    deck.stopFindRecvCard(3);
    EXPECT_FALSE(check->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentTo(0x81, 3, 0xF0) == 1 && sentTo(0x81, 3, 0xF1) == 1; }, kDeadlineMs))
        << dump().toStdString();
    EXPECT_EQ(sentTo(0x81, 0, 0xF0), 1);
    EXPECT_EQ(sentTo(0x81, 0, 0xF1), 1);

    // Card 0 stays silent: each check repeats the stop, the third repeat is the last;
    // the stop of mode 3 after it shows no fifth one went out before it.
    sim->setReply(0, Reply::Silent);
    deck.stopFindRecvCard(2);
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        // Card 0 got this round's stop (the line waits for its answer before the
        // next card); it is repeated only when the check runs.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sentTo(0x81, 2, 0xF0) == round; }, kDeadlineMs))
            << dump().toStdString();
        ASSERT_TRUE(check->isActive());
        EXPECT_EQ(check->interval(), kTimings.stopCheckMs);
        runStopCheck();
    }
    EXPECT_FALSE(check->isActive());
    deck.stopFindRecvCard(3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentTo(0x81, 3, 0xF0) == 2; }, kDeadlineMs)) << dump().toStdString();
    EXPECT_EQ(sentTo(0x81, 2, 0xF0), 4);
}

TEST_F(TransmitterDeckLine, CountedLinkTestReportsTheAnswers)
{
    connectCards(twoCards());
    findCards(2);
    QSignalSpy result(&deck, &TransmitterDeck::reportCommTestRst);
    deck.communicateTest(5, 20);
    ASSERT_TRUE(result.wait(kDeadlineMs));
    EXPECT_EQ(result.at(0).at(0).toInt(), 10) << "both cards answer each of the five frames";

    QList<uchar> addressBytes;
    for (const QByteArray& f : cardsGot.frames)
        if (uchar(f.at(8)) == 0x9F) {
            addressBytes << uchar(f.at(4));
            EXPECT_EQ(f.mid(9, 4), QByteArray::fromHex("ff9f8001"));
            EXPECT_EQ(f.size(), 15);
        }
    EXPECT_EQ(addressBytes, (QList<uchar>{0x1F, 0x0F, 0x1F, 0x0F, 0x1F}));
}

TEST_F(TransmitterDeckLine, EndlessLinkTestRunsUntilStopped)
{
    connectCards(twoCards());
    findCards(2);
    QSignalSpy sent(&deck, &TransmitterDeck::sendPkgNum);
    QSignalSpy received(&deck, &TransmitterDeck::receivePkgNum);
    deck.communicateTest(-1, 20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.count() >= 3 && received.count() >= 2; }, kDeadlineMs));
    deck.stopCommunicationTest(true);
    const int stoppedAt = sent.count();
    const auto* next = deck.findChild<QTimer*>(QStringLiteral("linkTestNext"));
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !next->isActive(); }, kDeadlineMs));
    EXPECT_LE(sent.count(), stoppedAt + 1) << "at most the frame already due";
    for (int i = 0; i < sent.count(); ++i)
        EXPECT_EQ(sent.at(i).at(0).toInt(), i + 1);
    EXPECT_EQ(received.last().at(0).toInt(), received.count());
}

TEST_F(TransmitterDeckLine, ReadBackFetchesTheSelectedCardsBlockThenItsTable)
{
    QList<Card> cards = twoCards();
    cards[1].registerBlock[100] = char(0x9F); // 160 columns
    cards[1].registerBlock[104] = 0x07;
    cards[1].registerBlock[115] = 0x06;       // output mode 4, inverted
    for (int i = 0; i < 512; ++i)
        cards[1].rowTable[2 * i] = char(i & 0xFF), cards[1].rowTable[2 * i + 1] = char(i >> 8);
    connectCards(cards);
    findCards(2);
    SendSelectMode select;
    select.sendCardIndex = 1;
    select.portIndex = 2;
    deck.setSendSelectmode(select);
    QSignalSpy finished(&deck, &TransmitterDeck::readbackParaFinish);
    UnitBoxPara* current = deck.getCurrentUnitboxPara();
    current->boxStartX = 33;

    // The block comes first; the manager asks for the table itself and finishes once it is in.
    deck.readScreenParaBack(2);
    ASSERT_TRUE(finished.wait(kDeadlineMs)) << dump().toStdString();
    QList<QByteArray> requests;
    for (const QByteArray& f : cardsGot.frames)
        if (uchar(f.at(8)) == 0x81 && f.size() == 15)
            requests << f;
    ASSERT_EQ(requests.size(), 2) << dump().toStdString();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(uchar(requests.at(0).at(4)), 0x21);
    EXPECT_EQ(uchar(requests.at(0).at(5)), 0);
    EXPECT_EQ(requests.at(0).mid(8, 5), QByteArray::fromHex("8101020002"));
    EXPECT_EQ(requests.at(1).mid(8, 5), QByteArray::fromHex("8101020003"));

    EXPECT_EQ(deck.readback().readback_rgb_height, 7);
    EXPECT_TRUE(deck.getReadbackPytonTabFlag());
    EXPECT_EQ(deck.readback().mReadbackRowPythonTable[300], 300);
    EXPECT_EQ(std::memcmp(deck.readbackRegisterBlock().bytes, cards[1].registerBlock.constData(), 1330), 0);
    // The block's fields are the current record's now; the others keep their values.
    EXPECT_EQ(+current->boxWidth, 160);
    EXPECT_EQ(+current->boxModuleHeight, 0);
    EXPECT_EQ(+current->screen_output_mode, 0x84);
    EXPECT_EQ(+current->boxPhonyType, 0xFE);
    EXPECT_EQ(deck.getReadbackScreenModuleHeight(), 0);
    EXPECT_EQ(+current->boxStartX, 33);
    EXPECT_EQ(+current->screen_brightness, 255);
}

RecvCardPosInfo placed(int sendNum, int num, int x, int y)
{
    return placedCard(num, x, y, 128, 64, 1, sendNum);
}

// Two cards side by side on port 0 of sending card 0, one below them on sending card 1.
QList<RecvCardPosInoListInSend> twoSendingCardsMap()
{
    RecvCardPosInoListInSend port0;
    port0.recvCardList = {placed(0, 0, 0, 0), placed(0, 1, 128, 0)};
    RecvCardPosInoListInSend card1;
    card1.sendNum = 1;
    card1.recvCardList = {placed(1, 0, 0, 64)};
    return {port0, card1};
}

TEST_F(TransmitterDeckLine, PositionsWaitInTheBatchUntilTheyAreSent)
{
    connectCards(twoCards());
    findCards(2);
    QSignalSpy started(&deck, &TransmitterDeck::signalSendPagea);
    const int before = cardsGot.frames.size();

    // A list replaced before it was sent: its card order never goes out.
    RecvCardPosInoListInSend dropped;
    dropped.portNum = 3;
    dropped.recvCardList = {placed(0, 9, 0, 0)};
    deck.addUnitBoxInfoList({dropped});
    deck.clearUnitBoxInfoList();
    deck.addUnitBoxInfoList(twoSendingCardsMap());
    EXPECT_EQ(started.count(), 0) << "the card-order frames wait in the batch";
    deck.setRecvCardPosition();
    EXPECT_EQ(started.count(), 1);

    auto sentNow = [&] { return cardsGot.frames.mid(before); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentTo(0x8E, 2, 0xF0) + sentTo(0x8E, 2, 0xF1) == 2; }, kDeadlineMs))
        << dump().toStdString();
    QList<uchar> commands;
    for (const QByteArray& f : sentNow())
        commands << uchar(f.at(8));
    EXPECT_EQ(commands, (QList<uchar>{0x90, 0x90, 0x8D, 0x8D, 0x8E, 0x8E}));

    const QByteArray order = sentNow().at(0);
    EXPECT_EQ(order.size(), 16);
    EXPECT_EQ(order.left(6), QByteArray::fromHex("aa88100000ff"));
    EXPECT_EQ(order.mid(8, 6), QByteArray::fromHex("900102000001"));

    // Each card's number, place and size, then the scan width and channel offset of its geometry.
    const QByteArray places = sentNow().at(2);
    const UnitBoxPara* current = deck.getCurrentUnitboxPara();
    EXPECT_EQ(places.size(), 12 * 2 + 13);
    EXPECT_EQ(uchar(places.at(4)), 0x00);
    EXPECT_EQ(uchar(places.at(5)), 0xFF);
    EXPECT_EQ(places.mid(9, 2), QByteArray::fromHex("0200"));
    EXPECT_EQ(places.mid(11, 9), QByteArray::fromHex("000000000080004000"));
    EXPECT_EQ(places.mid(23, 9), QByteArray::fromHex("018000000080004000"));
    EXPECT_EQ(uchar(places.at(20)) | (uchar(places.at(21)) << 8), +current->boxScanWidth);
    EXPECT_EQ(uchar(places.at(22)), current->boxChannelOffset);
    EXPECT_EQ(+current->boxWidth, 128);

    const QByteArray apply = sentNow().at(4);
    EXPECT_EQ(apply.size(), 12);
    EXPECT_EQ(apply.mid(5, 5), QByteArray::fromHex("ff00008e02"));
}

// "All Parameters" with the sending-card page: the card order queued from the
// connection map, then each sending card its own block, then the receiving cards'
// parameters. A sending card's block joins what waits, it never throws it away.
TEST_F(TransmitterDeckLine, SendingCardBlocksGoOutBehindTheCardOrderWaitingForThem)
{
    connectCards(acknowledgingCardsAt({0, 1}));
    findCards(2);
    const int before = cardsGot.frames.size();
    deck.clearUnitBoxInfoList();
    deck.addUnitBoxInfoList(twoSendingCardsMap());
    QSignalSpy told(link.get(), &SerialLink::signalInformation);

    deck.setSendCardParameter();
    ASSERT_NE(deck.SetUnitBoxPara(), -1);
    ASSERT_TRUE(told.wait(kDeadlineMs)) << dump().toStdString();
    EXPECT_EQ(told.at(0).at(1).toString(), "Send Succeed!");

    QList<uchar> commands;
    QList<uchar> addresses;
    for (const QByteArray& f : cardsGot.frames.mid(before)) {
        commands << uchar(f.at(8));
        addresses << uchar(f.at(4));
    }
    ASSERT_GE(commands.size(), 4) << dump().toStdString();
    EXPECT_EQ(commands.mid(0, 4), (QList<uchar>{0x90, 0x90, 0x82, 0x82})) << dump().toStdString();
    EXPECT_EQ(addresses.mid(0, 4), (QList<uchar>{0x00, 0x01, 0xF0, 0xF1}));
    EXPECT_EQ(commands.count(0x90), 2) << "each once";
    EXPECT_EQ(commands.count(0x82), 2);
    EXPECT_EQ(sentTo(0x8E, 1, 0xF0) + sentTo(0x8E, 1, 0xF1), 2) << "and the receiving cards' parameters after them";
}

TEST_F(TransmitterDeckLine, RowTableGoesToTheSelectedCardsThenIsApplied)
{
    connectCards(twoCards());
    findCards(2);
    const int before = cardsGot.frames.size();
    deck.setBoxPhonyType(254); // the main scan-point record: the default one, read in order

    deck.SetRowPythonTable(nullptr, 8, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentTo(0x8E, 4, 0xF0) + sentTo(0x8E, 4, 0xF1) == 2; }, kDeadlineMs))
        << dump().toStdString();
    const QByteArray table = cardsGot.frames.at(before);
    ASSERT_EQ(table.size(), 1037);
    EXPECT_EQ(table.left(11), QByteArray::fromHex("aa880d04ffff0000aa0201"));
    for (int i = 0; i < 512; ++i)
        ASSERT_EQ(uchar(table.at(11 + 2 * i)) | (uchar(table.at(12 + 2 * i)) << 8), i);

    // A custom unit box: the table of the traced points, two rows of 256.
    QList<QPoint> traced;
    for (int y : {5, 6})
        for (int x = 1; x <= 256; ++x)
            traced << QPoint(x, y);
    deck.setCustomUnitBoxPara(true, traced);
    deck.setReadbackPytonTabFlag(true);
    // Row tables are appended to the batch, which empties when its last answer is in; the test does
    // not wait for that answer, so it starts the new batch itself.
    deck.clearUnitBoxInfoList();
    const int beforeCustom = cardsGot.frames.size();
    deck.SetRowPythonTable(&traced, 1, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentTo(0x8E, 4, 0xF0) == 2 && sentTo(0x8E, 4, 0xF1) == 2; }, kDeadlineMs))
        << dump().toStdString();
    EXPECT_FALSE(deck.getReadbackPytonTabFlag());
    const QByteArray custom = cardsGot.frames.at(beforeCustom);
    ASSERT_EQ(custom.size(), 1037);
    auto entry = [&custom](int i) { return uchar(custom.at(11 + 2 * i)) | (uchar(custom.at(12 + 2 * i)) << 8); };
    EXPECT_EQ(entry(16), 32) << "row 0 reads every other block";
    EXPECT_EQ(entry(256), 16) << "row 1 from the second block";
    EXPECT_EQ(entry(511), 511);

    // Parameters without a table: every card is told that none applies.
    deck.clearUnitBoxInfoList();
    deck.SetRowPythonTable(nullptr, 8, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentTo(0xAA, 3, 0xF0) + sentTo(0xAA, 3, 0xF1) == 2; }, kDeadlineMs))
        << dump().toStdString();
}

TEST_F(TransmitterDeckLine, ParametersCarryTheTableOfTheTraceGiven)
{
    connectCards(twoCards());
    findCards(2);
    QList<QPoint> kept;
    QList<QPoint> traced;
    for (int x = 1; x <= 8; ++x) {
        kept << QPoint(x, 1);
        traced << QPoint(x, 1) << QPoint(x, 2);
    }
    deck.setCustomUnitBoxPara(true, kept);
    const int before = cardsGot.frames.size();
    deck.SetRowPythonTable(&traced, 2, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentTo(0xAA, 2, 0xF0) + sentTo(0xAA, 2, 0xF1) == 2; }, kDeadlineMs))
        << dump().toStdString();
    RowPythonTable::Table expected{};
    ASSERT_TRUE(RowPythonTable::getRowPythonTableByPointList(expected, traced));
    const QByteArray frame = cardsGot.frames.at(before);
    ASSERT_EQ(frame.size(), 1037);
    EXPECT_EQ(frame.mid(9, 2), QByteArray::fromHex("0201"));
    for (int i = 0; i < RowPythonTable::kEntries; ++i)
        ASSERT_EQ(uchar(frame.at(11 + 2 * i)) | (uchar(frame.at(12 + 2 * i)) << 8), expected[i]) << i;
}

// A brightness the cards took is what the manager reads, limited to what they take.
TEST_F(TransmitterDeckLine, TheBrightnessReadIsWhatTheCardsTook)
{
    connectCards(acknowledgingCardsAt({0}));
    findCards(1);
    QSignalSpy back(&deck, &TransmitterDeck::brightnessNotTaken);
    const struct {
        int sent;
        int read;
    } cases[] = {{128, 128}, {0, 10}, {300, 255}};
    int sent = 0;
    for (const auto& c : cases) {
        deck.setBrightness(c.sent);
        waitFor(0x91, ++sent);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !link->comSend()->supervisor()->isSupervising(); }, kDeadlineMs));
        EXPECT_EQ(deck.getBrightness(), c.read) << c.sent;
    }
    EXPECT_TRUE(back.isEmpty());
}

TEST_F(TransmitterDeckLine, NothingIsSentWithoutASendingCard)
{
    connectCards(twoCards());
    QSignalSpy result(&deck, &TransmitterDeck::reportCommTestRst);
    deck.startFindRecvCard();
    deck.findRecvCard(3);
    deck.stopFindRecvCard(0);
    deck.communicateTest(3, 20);
    // The link was opened by the test's own calls; the probe is all the cards saw.
    link->openCom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cardsGot.frames.size() >= 2; }, kDeadlineMs));
    for (const QByteArray& f : cardsGot.frames)
        EXPECT_EQ(uchar(f.at(8)), 0x80);
    EXPECT_EQ(result.count(), 0);
}

} // namespace

// What the manager sends, the cards keep: the receiving cards' parameter block
// and places, the register block and the row table come back as they went out.
TEST_F(TransmitterDeckLine, WhatTheCardsAreSentTheyGiveBack)
{
    Card card;
    card.version = {5, 2, 0}; // new enough for the register block
    card.receivingCards = {recvCard(0, 1), recvCard(0, 2), recvCard(1, 3)};
    card.reply = Reply::AcknowledgeJoined;
    connectCards({card});
    findCards(1);
    RecvCardPosInoListInSend port0;
    port0.sendNum = card.address;
    port0.recvCardList = {placedCard(0, 0, 0, 128, 64, 0, card.address), placedCard(1, 128, 0, 128, 64, 0, card.address)};
    RecvCardPosInoListInSend port1;
    port1.sendNum = card.address;
    port1.portNum = 1;
    port1.recvCardList = {placedCard(0, 0, 64, 128, 64, 0, card.address)};
    port1.recvCardList[0].portNum = 1;
    deck.addUnitBoxInfoList({port0, port1});
    QSignalSpy told(link.get(), &SerialLink::signalInformation);
    ASSERT_NE(deck.SetUnitBoxPara(), -1);
    ASSERT_TRUE(told.wait(kDeadlineMs)) << dump().toStdString();
    EXPECT_EQ(told.at(0).at(1).toString(), "Send Succeed!");

    const Card kept = sim->cards().first();
    const QByteArray block = waitFor(0x8C, 1).first().mid(9, 109);
    for (const RecvCard& r : kept.receivingCards)
        EXPECT_EQ(r.parameterBlock.toHex(), block.toHex());
    QList<QList<int>> places;
    for (const RecvCard& r : kept.receivingCards)
        places << QList<int>{r.x, r.y, r.width, r.height};
    EXPECT_EQ(places, (QList<QList<int>>{{0, 0, 128, 64}, {128, 0, 128, 64}, {0, 64, 128, 64}})) << dump().toStdString();

    SendSelectMode select;
    select.sendCardIndex = card.address;
    select.portIndex = 0;
    deck.setSendSelectmode(select);
    QSignalSpy readBack(&deck, &TransmitterDeck::readbackParaFinish);
    deck.readScreenParaBack(2);
    ASSERT_TRUE(readBack.wait(kDeadlineMs)) << dump().toStdString();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(deck.readbackRegisterBlock().bytes), 1024).toHex(),
              waitFor(0xAD, 1).first().mid(9 + 2, 1024).toHex());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(deck.readback().mReadbackRowPythonTable.data()), 1024),
              waitFor(0xAA, 1).first().mid(9 + 2, 1024));

    // The screen state comes back acknowledged, as a waiting command needs.
    uchar state[2] = {0, 1};
    EXPECT_EQ(link->sendCmdPackage(0x97, state, 2, true, card.address, 0xF, 0xFF), 0x97);
}
