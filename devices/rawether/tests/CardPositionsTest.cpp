/*
 * Checks how the manager turns card placements into position tables, a print size and frames, and
 * how it reads position and row data. The fixture's manager talks to a fake link that records each
 * command with its payload, so a test can compare what was sent or show that nothing was. End
 * corners are inclusive throughout: a card 64 wide at x 256 ends at 319.
 */
#include "ConnectionCards.h"
#include "ManagerFixture.h"
#include "RecordingDialogs.h"
#include "RowPythonTable.h"

#include <QSignalSpy>

namespace {

using Command = FakeRawLink::Command;
using Corner = UnitBoxPositionTables::Corner;

// Puts all the cards on a single port, which is why the tests expect a list of size 1 however many
// cards they place.
QList<RecvCardPosInoListInSend> portOf(const QList<RecvCardPosInfo>& cards)
{
    RecvCardPosInoListInSend port;
    port.recvCardList = cards;
    return {port};
}

// A read-back position block: the points, then the last one repeated.
QByteArray positionBlock(const QList<QPoint>& points, int repeats)
{
    QByteArray block(512, '\0');
    QList<QPoint> all = points;
    for (int i = 0; i < repeats; ++i)
        all.append(points.last());
    // Each point takes four bytes, x then y, low byte first. At most 99 points are written, 396 of
    // the 512 bytes, and the rest stays zero.
    for (int i = 0; i < all.size() && i < 99; ++i) {
        block[4 * i] = char(all[i].x());
        block[4 * i + 1] = char(all[i].x() >> 8);
        block[4 * i + 2] = char(all[i].y());
        block[4 * i + 3] = char(all[i].y() >> 8);
    }
    return block;
}

using CardPositionsTest = ManagerFixture;

TEST_F(CardPositionsTest, ConnectionListsFillTheTablesWithoutFrames)
{
    // Five cards come first so that the shorter list after them leaves entries 2 to 4 to look at.
    QList<RecvCardPosInfo> five;
    for (int i = 0; i < 5; ++i)
        five.append(placedCard(i, 64 * i, 0, 64, 32));
    manager->addUnitBoxInfoList(portOf(five));
    EXPECT_EQ(manager->unitBoxTableCount(), 5);
    manager->addUnitBoxInfoList(portOf({placedCard(0, 0, 100, 32, 16), placedCard(1, 32, 100, 32, 16)}));
    // Held by reference, so the expectations further down see what the later calls do to the same
    // tables.
    const UnitBoxPositionTables& tables = manager->positionTables();
    EXPECT_EQ(manager->unitBoxTableCount(), 2);
    EXPECT_EQ(tables.unitBoxStartTable[1], (Corner{32, 100}));
    EXPECT_EQ(tables.unitBoxStartTable[4], (Corner{256, 0})) << "entries past the list as the last one wrote them";
    EXPECT_EQ(tables.unitBoxEndTable[4], (Corner{319, 31}));
    EXPECT_EQ(manager->getRecvCardPosInoListInSend()->size(), 1);

    // The same two cards by the other call: here the entries past the list are rewritten to start
    // at 0,0 and span one card, 32 by 16, ending at 31,15.
    manager->setSendUnitBoxList(portOf({placedCard(0, 0, 100, 32, 16), placedCard(1, 32, 100, 32, 16)}));
    EXPECT_EQ(tables.unitBoxStartTable[4], (Corner{0, 0})) << "the list's card size beyond it";
    EXPECT_EQ(tables.unitBoxEndTable[4], (Corner{31, 15}));

    manager->setSendUnitBoxList({});
    EXPECT_EQ(manager->unitBoxTableCount(), 2) << "an empty list changes nothing";
    EXPECT_EQ(manager->getRecvCardPosInoListInSend()->size(), 1);
    manager->clearUnitBoxInfoList();
    EXPECT_TRUE(manager->getRecvCardPosInoListInSend()->isEmpty());
    // The second card starts at 32,100 and measures 32 by 16, so it ends at 63,115.
    EXPECT_EQ(tables.unitBoxEndTable[1], (Corner{63, 115})) << "the tables stay";
    EXPECT_TRUE(link.commands.empty());
}

TEST_F(CardPositionsTest, PrintSizeIsTwiceTheWidestCardAndResetWhenOutOfRange)
{
    manager->setScreenPrintWidth(512);
    // Twice the card's 300 is 600, more than the 512 set before, so the print area is widened.
    manager->addUnitBoxInfoList(portOf({placedCard(0, 0, 0, 300, 64)}));
    EXPECT_EQ(manager->getScreenPrintWidth(), 600);
    manager->setScreenPrintWidth(2000);
    manager->updatePrintSize();
    EXPECT_EQ(manager->getScreenPrintWidth(), 2000) << "never narrowed";

    // With a height of 10 the whole area is reset, including the x of 7 and the width of 2000 that
    // was accepted just before.
    manager->setScreenPrintHeight(10);
    manager->setScreenPrintX(7);
    manager->updatePrintSize();
    EXPECT_EQ(manager->getScreenPrintX(), 0);
    EXPECT_EQ(manager->getScreenPrintY(), 0);
    EXPECT_EQ(manager->getScreenPrintWidth(), 1024);
    EXPECT_EQ(manager->getScreenPrintHeight(), 512);
}

TEST_F(CardPositionsTest, PositionsGoToTheSelectedCardAsTwoTables)
{
    selectCard(9);
    manager->setSendUnitBoxList(portOf({placedCard(0, 16, 8, 64, 32)}));
    manager->setRecvCardPosition();
    // The start corners go out first and the end corners second, both to the selected card 9. The
    // card at 16,8 of 64 by 32 ends at 79,39.
    ASSERT_EQ(link.commands, (std::vector<Command>{{0x21, 9, 0, 1024}, {0x22, 9, 0, 1024}}));
    EXPECT_EQ(word(link.payloads[0], 0), 16);
    EXPECT_EQ(word(link.payloads[0], 2), 8);
    EXPECT_EQ(word(link.payloads[1], 0), 79);
    EXPECT_EQ(word(link.payloads[1], 2), 39);
}

TEST_F(CardPositionsTest, RowTablesByMode)
{
    selectCard(2);
    // Mode 3 succeeds without sending. Modes 1 and 2 fail here because one needs the trace it is
    // given and the other a trace stored earlier.
    EXPECT_EQ(manager->SetRowPythonTable(nullptr, 16, 3), 0);
    EXPECT_EQ(manager->SetRowPythonTable(nullptr, 16, 1), -1) << "a trace of nothing";
    EXPECT_EQ(manager->SetRowPythonTable(nullptr, 16, 2), -1) << "no stored trace";
    EXPECT_TRUE(link.commands.empty());

    EXPECT_EQ(manager->SetRowPythonTable(nullptr, 16, 0), 0);
    // Mode 0 sends one table twice, under two commands; it is the table of the current record's
    // box type.
    ASSERT_EQ(link.commands, (std::vector<Command>{{0x03, 2, 0, 1024}, {0x33, 2, 1, 1024}}));
    const RowPythonTable::Table expected =
        RowPythonTable::tableOfBoxPhonyType(manager->getCurrentUnitboxPara()->boxPhonyType, *manager->getUnitBoxPapr());
    EXPECT_EQ(link.payloads[0], QByteArray(reinterpret_cast<const char*>(expected.data()), 1024));
    EXPECT_EQ(link.payloads[1], link.payloads[0]);

    QList<QPoint> trace;
    for (int x = 1; x <= 8; ++x)
        trace.append(QPoint(x, 1));
    // Stores the trace that mode 2 needs, the mode that failed above.
    manager->setCustomUnitBoxPara(true, trace);
    // Emptied so that payloads[0] below is the traced table and not the one mode 0 sent.
    link.commands.clear();
    link.payloads.clear();
    EXPECT_EQ(manager->SetRowPythonTable(&trace, 16, 1), 0);
    EXPECT_TRUE(link.commands.empty()) << "mode 1 only rebuilds the custom record";
    EXPECT_EQ(manager->customScanPoint().scanCount, 16);
    EXPECT_EQ(manager->SetRowPythonTable(&trace, 16, 2), 0);
    RowPythonTable::Table traced{};
    ASSERT_TRUE(RowPythonTable::getRowPythonTableByPointList(traced, trace));
    EXPECT_EQ(link.payloads[0], QByteArray(reinterpret_cast<const char*>(traced.data()), 1024));
}

TEST_F(CardPositionsTest, ReadBackPositionsEndAtThreeEqualPoints)
{
    QSignalSpy finished(manager.get(), &LedScreenManager::readbackParaFinish);
    // The 300 and 600 do not fit one byte, so the high bytes are tested as well.
    const QList<QPoint> points{{1, 2}, {3, 4}, {300, 5}, {7, 600}, {9, 9}};
    QByteArray block = positionBlock(points, 0);
    // Points 5, 6 and 7 equal.
    for (int i = 5; i < 8; ++i) {
        block[4 * i] = char(50);
        block[4 * i + 2] = char(60);
    }
    // The three equal points end the list and are not part of it, leaving the five before them.
    manager->processRecvCardStartPositon(reinterpret_cast<const uchar*>(block.constData()));
    EXPECT_EQ(manager->getEndPointList(), points) << "the start block fills the end list";
    EXPECT_TRUE(manager->getStartPointList().isEmpty());
    EXPECT_EQ(finished.count(), 1);

    // The x values run from 0 to 98, so no neighbours are equal. The zeros behind the 99th point
    // are equal, yet they must not be taken for the end mark.
    QByteArray noEnd(512, '\0');
    for (int i = 0; i < 99; ++i)
        noEnd[4 * i] = char(i);
    manager->processRecvCardEndPositon(reinterpret_cast<const uchar*>(noEnd.constData()));
    EXPECT_TRUE(manager->getStartPointList().isEmpty()) << "no three equal points: no list";
    manager->processRecvCardEndPositon(reinterpret_cast<const uchar*>(positionBlock({{4, 4}}, 5).constData()));
    EXPECT_TRUE(manager->getStartPointList().isEmpty()) << "the first point repeated: an empty list";
    // Each of the three blocks raises the signal, including the two that give no points.
    EXPECT_EQ(finished.count(), 3);
}

TEST_F(CardPositionsTest, CardsOutsideThePrintAreaAreReported)
{
    dialogs::RecordingDialogs dialogs;
    manager->setDialogs(&dialogs);
    manager->addUnitBoxInfoList(portOf({placedCard(0, 0, 0, 512, 64), placedCard(1, 512, 0, 511, 64)}));
    // Set after the list, because adding cards can change the print width too.
    manager->setScreenPrintWidth(1024);
    EXPECT_TRUE(manager->checkRecvCardAreaOK()) << "ends at x 1022";
    // The second card now covers x 513 to 1024, one past the last column, 1023, of a print area
    // 1024 wide.
    manager->addUnitBoxInfoList(portOf({placedCard(0, 0, 0, 512, 64), placedCard(1, 513, 0, 512, 64)}));
    manager->setScreenPrintWidth(1024);
    manager->setScreenPrintHeight(512);
    EXPECT_FALSE(manager->checkRecvCardAreaOK()) << "ends at x 1024";
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].title, "WARAING");
    EXPECT_EQ(dialogs.shown[0].text,
        "The starting coordinate can not be less than(0,0), the width and height of the load can not be greater "
        "than 1024 and 512 respectively, please amend.");
    manager->addUnitBoxInfoList(portOf({placedCard(0, 0, 0, 512, 64), placedCard(1, 512, 0, 512, 64)}));
    manager->setScreenPrintWidth(1024);
    EXPECT_TRUE(manager->checkRecvCardAreaOK()) << "ends at x 1023";
    // Still the one message from the failed check; a check that passes shows none.
    EXPECT_EQ(dialogs.shown.size(), 1);
}

} // namespace
