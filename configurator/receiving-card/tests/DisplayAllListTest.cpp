/*
 * Opens the receiving-card list dialog on a hub with fake adapters and a hand-advanced timer, so
 * that no test waits in real time. A test sets the working mode, puts records into the hub's list,
 * calls open() and advances the timer by the dialog's own constants, then reads the table, its
 * hidden columns and the wait dialog. The records have to be in place before the opening wait runs
 * out, because the table is filled only then. Dialog, wait and hub share state between steps, so
 * teardown removes them in that order.
 */
#include "DisplayAllList.h"

#include "FakeRawLink.h"
#include "HubOnFakeAdapters.h"
#include "LedScreenManager.h"
#include "ManualSingleShotTimer.h"
#include "MediaCrate.h"
#include "ProgressPane.h"
#include "WiteProgress.h"

#include <QDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

namespace {

class DisplayAllListTest : public HubOnFakeAdapters {
protected:
    void TearDown() override
    {
        // The dialog goes while the hub behind its rows still exists; the base class destroys the
        // hub last.
        list.reset();
        // A wait can still be up when a test ends, as after the raw-Ethernet search; left alive,
        // it would make waitShown() true in the next test.
        WiteProgress::destroyInstance();
        HubOnFakeAdapters::TearDown();
    }

    // Player boxes with count receiving cards; the first is never listed.
    QList<UnitBoxPara*>& boxCards(int count)
    {
        hub()->setWorkingMode(WorkingPlayerBox, CommNetwork);
        // A reference to the manager's own list: records appended here, or edited later through
        // the returned reference, are the ones the dialog reads. Since they are appended, count is
        // the list's size only when it starts empty.
        QList<UnitBoxPara*>& cards = *hub()->getMediaCrateManager()->unitBoxList();
        for (int i = 0; i < count; ++i)
            cards << blankRecord();
        return cards;
    }

    void open(int a = 0, int b = 0)
    {
        list = std::make_unique<DisplayAllList>(nullptr, a, b, &timer);
    }

    QTableWidget* table() const { return list->form().tableWidget; }
    QString cell(int row, int column) const
    {
        const QTableWidgetItem* item = table()->item(row, column);
        // A cell that was never filled has no item; it reads as empty text and fails a comparison
        // instead of crashing.
        return item ? item->text() : QString();
    }
    QList<bool> hiddenColumns() const
    {
        QList<bool> hidden;
        for (int column = 0; column < DisplayAllList::ColumnCount; ++column)
            hidden << table()->isColumnHidden(column);
        return hidden;
    }
    static bool waitShown() { return WiteProgress::instance()->dialog()->isVisible(); }

    // Declared before list and so destroyed after it, because the dialog is given this timer's
    // address.
    ManualSingleShotTimer timer;
    std::unique_ptr<DisplayAllList> list;
};

TEST_F(DisplayAllListTest, RowsShowEveryCardButTheFirstWithItsFigures)
{
    QList<UnitBoxPara*>& cards = boxCards(5);
    UnitBoxPara& card = *cards[1];
    // A 128 x 128 card below another: every manager's record holds its size.
    card.boxStartX = 0;
    card.boxWidth = 128;
    card.boxStartY = 128;
    card.boxHeight = 128;
    card.mSendNum = 3;
    card.mPortNum = 0;
    card.version[0] = 2;
    card.version[1] = 1;
    card.version[2] = 5;
    open();
    EXPECT_EQ(table()->rowCount(), 0) << "filled only after its wait";
    timer.advance(DisplayAllList::kLoadAfterOpenMs);

    ASSERT_EQ(table()->rowCount(), 4);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(cell(row, DisplayAllList::Number), QString::number(row + 1));
    // Port 0 is shown as 1, while sending card 3 is shown unchanged, and the version bytes 2, 1
    // and 5 are joined by colons. The "1" and "0" before the version stand in columns that are
    // filled although hidden.
    const QStringList firstRow = {"1", "3", "1", "0", "128", "128", "128", "1", "0", "2:1:5"};
    for (int column = 0; column < DisplayAllList::ColumnCount; ++column)
        EXPECT_EQ(cell(0, column), firstRow[column]) << "column " << column;
    EXPECT_EQ(table()->item(0, DisplayAllList::Width)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(hiddenColumns(), (QList<bool>{false, false, false, false, false, false, false, true, true, false}));
}

TEST_F(DisplayAllListTest, ATemplateAloneOrNoListLeavesTableAndColumnsAsTheyWere)
{
    for (int count : {0, 1}) {
        SCOPED_TRACE(count);
        boxCards(count);
        open();
        timer.advance(DisplayAllList::kLoadAfterOpenMs);
        EXPECT_EQ(table()->rowCount(), 0);
        // Columns are hidden only along with a filled table, so an empty list keeps all of them
        // visible.
        EXPECT_FALSE(hiddenColumns().contains(true));
        list.reset();
        // Each pass starts from a fresh hub, so the records of one count cannot add to those of
        // the next.
        CentralHub::destroyInstance();
    }
}

TEST_F(DisplayAllListTest, DetectRefillsTheListAfterSearchRefreshAndLoadWaits)
{
    boxCards(3);
    open();
    timer.advance(DisplayAllList::kLoadAfterOpenMs);
    ASSERT_EQ(table()->rowCount(), 2);

    list->form().btnDetect->click();
    EXPECT_EQ(table()->rowCount(), 0);
    EXPECT_FALSE(waitShown());
    // Stopping 1 ms short, then adding 1, pins the delay to the exact sum of both waits.
    timer.advance(DisplayAllList::kSearchMs + DisplayAllList::kRefreshAfterSearchMs - 1);
    EXPECT_FALSE(waitShown());
    timer.advance(1);
    EXPECT_TRUE(waitShown()) << "the refresh shows the wait";
    timer.advance(DisplayAllList::kLoadAfterRefreshMs - 1);
    EXPECT_EQ(table()->rowCount(), 0);
    timer.advance(1);
    EXPECT_EQ(table()->rowCount(), 2);
    EXPECT_FALSE(waitShown());
}

TEST_F(DisplayAllListTest, OnRawEthernetTheSearchRunsTwelveSecondsWithTheWaitUp)
{
    hub()->setWorkingMode(WorkingRawEthernet, CommRawEthernet);
    LedScreenManager* manager = hub()->getLedScreenManager();
    open();
    timer.advance(DisplayAllList::kLoadAfterOpenMs);

    list->form().btnDetect->click();
    EXPECT_TRUE(waitShown());
    EXPECT_EQ(manager->getWorkMode(), LedScreenQueryRunning);
    timer.advance(DisplayAllList::kRawEthernetSearchMs - 1);
    EXPECT_EQ(manager->getWorkMode(), LedScreenQueryRunning);
    timer.advance(1);
    EXPECT_EQ(manager->getWorkMode(), LedScreenSendingImages) << "the search is ended";
    EXPECT_TRUE(waitShown()) << "the wait stays up on raw Ethernet";
}

TEST_F(DisplayAllListTest, OnRawEthernetTheSendingCardAndPortColumnsAreHidden)
{
    hub()->setWorkingMode(WorkingRawEthernet, CommRawEthernet);
    LedScreenManager* manager = hub()->getLedScreenManager();
    FakeRawLink link;
    manager->setupCommunicationInterface(&link);
    // Runs before link goes out of scope, so that the manager is not left with a pointer to a
    // destroyed link.
    const auto restore = qScopeGuard([&] { manager->setupCommunicationInterface(hub()->getRawEtherLink()); });
    manager->findRecvCard(3);
    for (int card = 0; card < 2; ++card) {
        // A receiving card's answer to the card query.
        link.reply = QByteArray(1344, '\0');
        link.reply[0] = char(0xBB);
        // The two answers differ only in this byte, 0 and then 1, and add one record each.
        link.reply[5] = char(card);
        link.reply[9] = 0x28;
        link.reply[11] = 1;
        // Only the size is passed; the manager fetches the bytes from link, so the reply must be
        // complete before this call.
        manager->recvNetData(link.reply.size(), 0);
    }
    ASSERT_EQ(manager->getUniboxList()->size(), 3) << "the template, then the two cards";
    open(0, 1);
    timer.advance(DisplayAllList::kLoadAfterOpenMs);
    EXPECT_EQ(table()->rowCount(), 2);
    EXPECT_EQ(hiddenColumns(), (QList<bool>{false, true, true, false, false, false, false, true, true, false}));
}

TEST_F(DisplayAllListTest, ClosingSwitchesTheProgressWaitBackOn)
{
    boxCards(0);
    open();
    EXPECT_FALSE(ProgressPane::instance()->isShowProcessBar());
    list->show();
    list->form().btnClose->click();
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(ProgressPane::instance()->isShowProcessBar());
}

// Escape does not pass through btnClose, so the switch back on cannot depend on that button's
// click alone.
TEST_F(DisplayAllListTest, DismissingWithEscapeSwitchesTheProgressWaitBackOn)
{
    boxCards(0);
    open();
    list->show();
    QTest::keyClick(list.get(), Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(ProgressPane::instance()->isShowProcessBar());
}

} // namespace
