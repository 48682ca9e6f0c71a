/*
 * Exercises the manager without a transport, looking at the state it keeps: the connection list,
 * the position tables, the print area, the sending cards and the current unit box record. Sending
 * cards get in by feeding a made-up answer to readMyCom, and receiving cards are laid out with the
 * card and port helpers. Calls that would send can't succeed here, so their tests look at the
 * return value and at what the call left in the current record.
 */
#include "TransmitterDeck.h"

#include "ConnectionCards.h"
#include "SendingCardFrames.h"
#include "TestApplication.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstring>

namespace {

RecvCardPosInfo card(int num, int x, int y, int width, int height, int screen = 0)
{
    return placedCard(num, x, y, width, height, screen);
}

// Stamps the sending card and port on the cards too, since card() doesn't set them and the entry
// and its cards have to agree. The loop changes the entry's own copy, so the caller's list stays
// as it was and can be reused.
RecvCardPosInoListInSend port(int sendNum, int portNum, const QList<RecvCardPosInfo>& cards)
{
    RecvCardPosInoListInSend entry;
    entry.sendNum = sendNum;
    entry.portNum = portNum;
    entry.recvCardList = cards;
    for (RecvCardPosInfo& c : entry.recvCardList) {
        c.sendNum = sendNum;
        c.portNum = portNum;
    }
    return entry;
}

// A manager without a transport: the lists, tables and records it keeps.
class TransmitterDeckConnections : public ::testing::Test {
protected:
    void SetUp() override { ensureCoreApplication(); }

    // Feeds the manager a search answer as if it had come over the line. The parameter block is
    // all zeros, so a nonzero area seen later was put there by the test or the manager.
    void addSendCard(uchar address)
    {
        QByteArray answer = SendingCardFrames::sendCardRecord(address, {3, 0, 0}, QByteArray(105, 0));
        deck.readMyCom(reinterpret_cast<uchar*>(answer.data()), answer.size());
    }

    QList<int> printArea()
    {
        return {deck.getScreenPrintX(), deck.getScreenPrintY(), deck.getScreenPrintWidth(),
                deck.getScreenPrintHeight()};
    }

    TransmitterDeck deck;
};

TEST_F(TransmitterDeckConnections, PrintAreaFromTheConnectionList)
{
    const struct {
        const char* what;
        QList<RecvCardPosInoListInSend> list;
        // Order is x, y, width, height. The first card gives x and y, but width and height are the
        // farthest right and bottom edges counted from zero, not from that origin. In the second
        // case the edges are 64 + 64 = 128 and 32 + 32 = 64, although the area starts at 64, 32.
        // In the third, 4000 + 512 = 4512 is cut to 4096.
        QList<int> area;
    } cases[] = {
        {"two cards", {port(0, 0, {card(0, 0, 0, 128, 64), card(1, 128, 64, 128, 64)})}, {0, 0, 256, 128}},
        {"the first card places it", {port(0, 0, {card(0, 64, 32, 64, 32)}), port(0, 1, {card(0, 0, 0, 32, 32)})},
         {64, 32, 128, 64}},
        {"capped at 4096", {port(0, 0, {card(0, 4000, 0, 512, 64)})}, {4000, 0, 4096, 64}},
        {"a port without cards is passed over", {port(0, 0, {}), port(0, 1, {card(0, 8, 4, 8, 8)})},
         {8, 4, 16, 12}},
    };
    // One manager runs through all the cases, so each result must replace the one before. The area
    // of the last case is what the empty list must leave alone below.
    for (const auto& c : cases) {
        deck.setSendUnitBoxList(c.list);
        deck.calculateScreenPosByConnect();
        EXPECT_EQ(printArea(), c.area) << c.what;
    }
    deck.setSendUnitBoxList({});
    deck.calculateScreenPosByConnect();
    EXPECT_EQ(printArea(), (QList<int>{8, 4, 16, 12})) << "an empty list changes nothing";
}

TEST_F(TransmitterDeckConnections, PrintAreaFromTheReceivingCards)
{
    deck.updateCalculateScreenPosition();
    EXPECT_EQ(printArea(), (QList<int>{0, 0, 256, 128})) << "no list: unchanged";
    // Values other than the default show that the recalculation below keeps x and y and replaces
    // just the size.
    deck.setScreenPrintX(5);
    deck.setScreenPrintY(6);

    QList<UnitBoxPara*>* list = deck.getUniboxList();
    ASSERT_EQ(deck.getUniboxList(), list);
    ASSERT_EQ(list->size(), 1) << "asked twice, still the one copy of the current record";
    EXPECT_EQ(std::memcmp(list->first(), deck.getCurrentUnitboxPara(), sizeof(UnitBoxPara)), 0);
    auto* wide = new UnitBoxPara(*deck.getCurrentUnitboxPara());
    // The right edge is 1000 + 500 = 1500, which is limited to 1024 here, not to 4096 as with the
    // connection list. The bottom edge is 100 + 200 = 300 and stays.
    wide->boxStartX = 1000;
    wide->boxWidth = 500;
    wide->boxStartY = 100;
    wide->boxHeight = 200;
    list->append(wide);
    deck.updateCalculateScreenPosition();
    EXPECT_EQ(printArea(), (QList<int>{5, 6, 1024, 300}));

    deck.setScreenPrintWidth(5000);
    EXPECT_EQ(deck.getScreenPrintWidth(), 5000) << "the setters store without a cap";
    // The first entry follows the current record: the next getUniboxList call shows the new width
    // there and adds no entry.
    deck.getCurrentUnitboxPara()->boxWidth = 77;
    EXPECT_EQ(+deck.getUniboxList()->first()->boxWidth, 77);
    EXPECT_EQ(deck.getUniboxList()->size(), 2);
}

TEST_F(TransmitterDeckConnections, PortMapsBecomeTheSendingCardsAreas)
{
    addSendCard(2);
    addSendCard(3);
    SendCardPortShip second;
    second.sendNum = 2;
    second.portNum = 1;
    // The maps are keyed by port number, and this key matches portNum. The size is kept in a
    // QPoint too, with x as width and y as height.
    second.portPosMap[1] = QPoint(512, 0);
    second.portSizeMap[1] = QPoint(512, 256);
    SendCardPortShip wrongKey;
    wrongKey.sendNum = 3;
    wrongKey.portNum = 1;
    // Key 0 doesn't match portNum 1, so this entry must give card 3 no area.
    wrongKey.portPosMap[0] = QPoint(9, 9);
    wrongKey.portSizeMap[0] = QPoint(9, 9);
    QList<SendCardPortShip> ships{second, wrongKey};
    deck.setSendCardPortMapShipList(ships);
    QList<SendCardPortShip> copy = deck.getSendCardPortMapShipList();
    EXPECT_EQ(copy, ships);
    copy.first().sendNum = 7;
    EXPECT_EQ(deck.getSendCardPortMapShipList(), ships) << "the manager's list is its own";

    SendCardInfo* card2 = deck.getSendCardList()->at(0);
    SendCardInfo* card3 = deck.getSendCardList()->at(1);
    // Markers: 11 must survive because the first area isn't touched, and 22 must be reset to 0
    // because card 3 has no matching map entry.
    card2->sub_xpos0 = 11;
    card3->sub_xpos1 = 22;
    // This call carries the stored port maps into the sending cards, even with an empty connection
    // list.
    deck.addUnitBoxInfoList({});
    EXPECT_EQ(QList<int>({card2->sub_xpos1, card2->sub_ypos1, card2->sub_width1, card2->sub_height1}),
              QList<int>({512, 0, 512, 256}));
    EXPECT_EQ(+card2->sub_xpos0, 11) << "the first area stays";
    EXPECT_EQ(QList<int>({card3->sub_xpos1, card3->sub_ypos1, card3->sub_width1, card3->sub_height1}),
              QList<int>({0, 0, 0, 0}));

    deck.updateSendCardOffset({{2, QPoint(3, 4)}});
    EXPECT_EQ(deck.getSendCardOffset(2), QPoint(3, 4));
    EXPECT_EQ(deck.getSendCardOffset(9), QPoint(0, 0));
    EXPECT_EQ(int(deck.getSendCardPosShip(9)), 0);
}

TEST_F(TransmitterDeckConnections, ConnectionListKeepsItsTablesAndRefusesTooManyCards)
{
    const QList<RecvCardPosInoListInSend> list{
        port(0, 0, {card(0, 0, 0, 128, 64), card(1, 128, 0, 128, 64)})};
    deck.addUnitBoxInfoList(list);
    ASSERT_EQ(deck.getRecvCardPosInoListInSend()->size(), 1);
    // End corners are inclusive: 128 + 128 - 1 = 255 and 64 - 1 = 63.
    EXPECT_EQ(deck.positionTables().unitBoxEndTable[1], (UnitBoxPositionTables::Corner{255, 63}));
    deck.clearUnitBoxInfoList();
    EXPECT_TRUE(deck.getRecvCardPosInoListInSend()->isEmpty());
    EXPECT_EQ(deck.positionTables().unitBoxEndTable[1], (UnitBoxPositionTables::Corner{255, 63}))
        << "the tables keep their content";

    deck.addUnitBoxInfoList(list);
    QList<RecvCardPosInfo> many;
    for (int i = 0; i < 255; ++i)
        many << card(i, 0, 0, 8, 8);
    // 255 + 2 = 257 cards. They all lie at 0, 0, so a start corner still at 128, 0 shows that the
    // refusal came before the tables were touched.
    deck.addUnitBoxInfoList({port(1, 0, many), port(1, 1, many.mid(0, 2))});
    EXPECT_EQ(deck.getRecvCardPosInoListInSend()->size(), 1) << "257 cards: refused, the old list stays";
    EXPECT_EQ(deck.positionTables().unitBoxStartTable[1], (UnitBoxPositionTables::Corner{128, 0}));

    deck.setSendUnitBoxList({port(0, 2, {card(0, 1, 2, 3, 4)}), port(0, 2, {card(1, 5, 6, 7, 8)})});
    EXPECT_EQ(deck.getRecvCardPosInoListInSend()->size(), 2);
    EXPECT_EQ(deck.positionTables().unitBoxStartTable[1], (UnitBoxPositionTables::Corner{128, 0}))
        << "replacing the list alone builds no tables";
}

TEST_F(TransmitterDeckConnections, SizeFramesCarryEachCardThroughTheCurrentRecord)
{
    UnitBoxPara* current = deck.getCurrentUnitboxPara();
    const RecvCardPosInoListInSend entry = port(0, 1, {card(0, 0, 0, 128, 64, 1), card(1, 128, 0, 96, 32, 2)});
    // A width that neither card has, to show whether a call passed a card through the record.
    current->boxWidth = 10;
    EXPECT_EQ(deck.sendUnitBoxByScreen(entry, 5), 0) << "no card on screen 5";
    EXPECT_EQ(+current->boxWidth, 10);
    EXPECT_EQ(deck.sendUnitBoxBySend(entry, 3, 255, 255), 0) << "no card of sending card 3";

    // Without a transport the frame is refused, but the cards went through the record.
    EXPECT_EQ(deck.sendUnitBoxBySend(entry, 255, 7, 7), -1);
    EXPECT_EQ(+current->boxWidth, 96);
    EXPECT_EQ(+current->boxHeight, 32);
    EXPECT_EQ(deck.sendUnitBoxByScreen(entry, 1), -1);
    EXPECT_EQ(+current->boxWidth, 128);

    // More cards than one frame holds: refused before anything changes.
    QList<RecvCardPosInfo> many;
    // These cards are 8 wide, so the 128 left by the call before shows that none of them reached
    // the record.
    for (int i = 0; i < 124; ++i)
        many << card(i, 0, 0, 8, 8);
    EXPECT_EQ(deck.sendUnitBoxBySend(port(0, 1, many), 255, 255, 255), -1);
    EXPECT_EQ(+current->boxWidth, 128);

    // A card's place goes into the record of the same sending card, port and number.
    UnitBoxPara record{};
    record.mSendNum = 0;
    record.mPortNum = 1;
    record.boxNum = 1;
    deck.getCurrectSendUnitBoxList({entry}, &record);
    EXPECT_EQ(QList<int>({record.boxStartX, record.boxStartY, record.boxWidth, record.boxHeight}),
              QList<int>({128, 0, 96, 32}));
}

TEST_F(TransmitterDeckConnections, RowTableModeZeroOnlyRebuildsTheCustomRecord)
{
    QSignalSpy started(&deck, &TransmitterDeck::signalSendPagea);
    // Sixteen points in a single row, which gives a run length of 16 and a scan count of 1.
    QList<QPoint> points;
    for (int x = 1; x <= 16; ++x)
        points << QPoint(x, 1);
    EXPECT_EQ(deck.SetRowPythonTable(&points, 1, 0), 0);
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(deck.customScanPoint().runLength, 16);
    EXPECT_EQ(deck.customScanPoint().scanCount, 1);

    // Mode 1 without points or sending cards: nothing to append, the batch is still started.
    EXPECT_EQ(deck.SetRowPythonTable(nullptr, 1, 1), 0);
    EXPECT_EQ(started.count(), 1);
}

} // namespace
