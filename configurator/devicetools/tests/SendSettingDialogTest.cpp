/*
 * Checks how the sending-card panel fills and empties its two tables, with no card line behind it.
 * Rows go in through the panel's own add calls, the search buttons are clicked by object name, and
 * the tests read the tables back or listen for the signals that start a search.
 */
#include "SendSettingDialog.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

class SendSettingDialogTest : public ::testing::Test {
protected:
    QTableWidget* sendCards() { return panel.findChild<QTableWidget*>("pTable_sendCard"); }
    QTableWidget* funcCards() { return panel.findChild<QTableWidget*>("pTable_FuncCard"); }
    QPushButton* button(const char* name) { return panel.findChild<QPushButton*>(name); }

    static QStringList column(QTableWidget* table, int column)
    {
        QStringList texts;
        // A short row leaves cells without an item, so a missing one reads as an empty text.
        for (int row = 0; row < table->rowCount(); ++row)
            texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
        return texts;
    }

    SendSettingDialog panel;
};

TEST_F(SendSettingDialogTest, CardRowsAreNumberedByThePanelAndRestartAfterClearing)
{
    // The first value handed in is replaced by the panel's own count: 7, 7 and x become 1, 2 and
    // 3. After clearing, 9 becomes 1.
    panel.addFuncCardRow({"7", "2", "1", "01ab345", "1.0.2"});
    panel.addFuncCardRow({"7", "2", "1", "1b", "1.0.3"});
    panel.addFuncCardRow({"x", "3", "0", "2c", "1.1.0"});
    EXPECT_EQ(column(funcCards(), 0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(column(funcCards(), 3), QStringList({"01ab345", "1b", "2c"}));
    EXPECT_EQ(funcCards()->item(0, 4)->textAlignment(), int(Qt::AlignCenter));

    panel.clearFuncCardTable();
    panel.addFuncCardRow({"9", "2", "1", "3d", "1.0.0"});
    EXPECT_EQ(column(funcCards(), 0), QStringList({"1"}));
}

TEST_F(SendSettingDialogTest, ShortRowsLeaveTheLastCellsEmpty)
{
    panel.addSendCardRow({"2", "1"});
    ASSERT_EQ(sendCards()->rowCount(), 1);
    EXPECT_EQ(sendCards()->item(0, 1)->text(), "1");
    EXPECT_EQ(sendCards()->item(0, 5), nullptr);
}

TEST_F(SendSettingDialogTest, SearchingSendingCardsEmptiesBothTablesBeforeSignalling)
{
    panel.addSendCardRow({"2", "1", "1920", "1080", "60", "4.1.2"});
    panel.addFuncCardRow({"1", "2", "1", "01ab345", "1.0.2"});
    // Starts at -1 so that a signal that never comes is not taken for empty tables. The rows are
    // counted inside the slot, because a count after the click could not tell whether the tables
    // were emptied before or after the signal.
    int rowsAtSignal = -1;
    QObject::connect(&panel, &SendSettingDialog::signalStartFindSendCard, [&] {
        rowsAtSignal = sendCards()->rowCount() + funcCards()->rowCount();
    });
    button("pBtn_searchSendCard")->click();
    EXPECT_EQ(rowsAtSignal, 0);
}

TEST_F(SendSettingDialogTest, SearchingCardsKeepsTheSendingCards)
{
    panel.addSendCardRow({"2", "1", "1920", "1080", "60", "4.1.2"});
    panel.addFuncCardRow({"1", "2", "1", "01ab345", "1.0.2"});
    QSignalSpy started(&panel, &SendSettingDialog::signalStartFindFuncCard);
    button("pBtn_searchFuncCard")->click();
    EXPECT_EQ(started.count(), 1);
    // The sending cards stay because the card search needs them; just the old results go.
    EXPECT_EQ(sendCards()->rowCount(), 1);
    EXPECT_EQ(funcCards()->rowCount(), 0);
}

} // namespace
