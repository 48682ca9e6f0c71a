/*
 * Checks the task table panel together with the editor dialog it owns. Edits travel through the
 * modal editor and reach the panel's list and rows on OK, while Cancel leaves them alone; a list
 * can also be set from outside, with or without passing it on to the editor. The Send and Clear
 * buttons only emit signals, and clearing is a separate call that asks the operator first.
 * Whatever answers a modal window has to be set up before the click or call that opens it.
 */
#include "PowerCustomTable.h"

#include "ModalAnswer.h"
#include "PowerCustomEditDialog.h"
#include "PowerTaskRows.h"
#include "PowerTaskTestSupport.h"
#include "ShownTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class PowerCustomTableTest : public ::testing::Test {
protected:
    QTableWidget* rows() const { return table.form().tableWidget; }
    PowerCustomEditDialog* editor() const { return table.editor(); }

    // Edit Task: adds one task on each channel given (counted from 1), then OK or Cancel.
    void editAdding(const QList<int>& channels, bool ok)
    {
        // Registered before the click that opens the editor, since that click returns only once
        // the editor has closed. The handler therefore has to end with OK or Cancel.
        answerNextModal<PowerCustomEditDialog>([channels, ok](PowerCustomEditDialog* shown) {
            const PowerCustomEditDialogForm& form = shown->form();
            const QList<QCheckBox*> boxes = {form.checkBox_power1, form.checkBox_power2, form.checkBox_power3,
                                             form.checkBox_power4, form.checkBox_power5, form.checkBox_power6,
                                             form.checkBox_power7};
            for (int channel : channels) {
                // Ticks this channel and unticks the rest, so channels 2 and 5 become two tasks
                // and not one task on both.
                for (int i = 0; i < boxes.size(); ++i)
                    boxes[i]->setChecked(i + 1 == channel);
                form.pBtnAddTask->click();
            }
            (ok ? form.pBtn_ok : form.pBtn_cancel)->click();
        });
        // The handler above runs inside this click; when it returns, the edits have been taken
        // over or dropped.
        table.form().pBtn_editTask->click();
    }

    PowerCustomTable table;
};

TEST_F(PowerCustomTableTest, StartsEmptyWithSendEnabled)
{
    EXPECT_EQ(rows()->rowCount(), 0);
    EXPECT_EQ(rows()->columnCount(), 5);
    // Sending is enabled although the list is still empty; it is setSendEnabled that switches it
    // off.
    EXPECT_TRUE(table.form().pBtn_sendTask->isEnabled());
    table.setSendEnabled(false);
    EXPECT_FALSE(table.form().pBtn_sendTask->isEnabled());
}

TEST_F(PowerCustomTableTest, OkBringsTheEditsBackAndCancelLeavesTheTable)
{
    editAdding({2, 5}, true);
    ASSERT_EQ(table.taskList().size(), 2);
    EXPECT_EQ(columnTexts(rows(), PowerTaskRows::PowerColumn), (QStringList{"2", "5"}));
    EXPECT_EQ(columnTexts(rows(), PowerTaskRows::NumberColumn), (QStringList{"1", "2"}));

    // The editor does add a task on channel 7 before Cancel is pressed, so this shows an edit
    // being thrown away, not an editor left untouched.
    editAdding({7}, false);
    EXPECT_EQ(table.taskList().size(), 2);
    EXPECT_EQ(columnTexts(rows(), PowerTaskRows::PowerColumn), (QStringList{"2", "5"}));

    // The next showing starts from the table's list, not from the cancelled edits.
    QStringList shown;
    // The texts are collected while the editor is open. If it never opened, the list would stay
    // empty and the comparison at the end would fail.
    answerNextModal<PowerCustomEditDialog>([&shown](PowerCustomEditDialog* editorShown) {
        shown = columnTexts(editorShown->form().tableWidget, PowerTaskRows::PowerColumn);
        editorShown->form().pBtn_cancel->click();
    });
    table.form().pBtn_editTask->click();
    EXPECT_EQ(shown, (QStringList{"2", "5"}));
}

TEST_F(PowerCustomTableTest, SetTaskListShowsTheListAndHandsItToTheEditorOnlyWhenAsked)
{
    // Channels count from 0 in a task and from 1 in the table, so 2 and 3 show as "3, 4". With
    // false the editor's own list stays empty.
    table.setTaskList({powerTaskOn({0}), powerTaskOn({2, 3}, 1)}, false);
    EXPECT_EQ(columnTexts(rows(), PowerTaskRows::PowerColumn), (QStringList{"1", "3, 4"}));
    EXPECT_TRUE(editor()->taskList().isEmpty());
    table.setTaskList({powerTaskOn({6})}, true);
    EXPECT_EQ(columnTexts(rows(), PowerTaskRows::PowerColumn), (QStringList{"7"}));
    ASSERT_EQ(editor()->taskList().size(), 1);
    // An empty list is valid input and removes the rows of the one before.
    table.setTaskList({}, false);
    EXPECT_EQ(rows()->rowCount(), 0);
}

TEST_F(PowerCustomTableTest, ClearReturnsWhetherTheOperatorEmptiedTheList)
{
    table.setTaskList({powerTaskOn({0}), powerTaskOn({1}, 1)}, true);
    {
        // Lives only in this block, so that it is gone before the answerer that presses OK is
        // made.
        PopupAnswerer cancel(false);
        EXPECT_FALSE(table.clearTaskList());
        EXPECT_EQ(cancel.seen.size(), 1);
    }
    EXPECT_EQ(table.taskList().size(), 2);
    EXPECT_EQ(rows()->rowCount(), 2);
    PopupAnswerer ok(true);
    EXPECT_TRUE(table.clearTaskList());
    EXPECT_TRUE(table.taskList().isEmpty());
    EXPECT_EQ(rows()->rowCount(), 0);
}

TEST_F(PowerCustomTableTest, SendAndClearButtonsOnlyAskThePanel)
{
    // The spies must be connected before the clicks, as they count only what is emitted from then
    // on.
    QSignalSpy send(&table, &PowerCustomTable::m_signalSendPowerTaskList);
    QSignalSpy clear(&table, &PowerCustomTable::m_signalClearTaskList);
    table.setTaskList({powerTaskOn({0})}, true);
    table.form().pBtn_sendTask->click();
    table.form().btn_clearTaskList->click();
    EXPECT_EQ(send.count(), 1);
    EXPECT_EQ(clear.count(), 1);
    // Pressing Clear leaves the task in place: the button emits its signal, and emptying the list
    // takes a call to clearTaskList.
    EXPECT_EQ(table.taskList().size(), 1);
}

// Every column title of the task table and of the editor's table shows whole, also
// where a title is wider than the column was first made.
TEST(PowerTaskTables, ShowTheirColumnTitlesWhole)
{
    // The font belongs to the whole application, so it is kept here and put back at the end for
    // the tests that run later.
    const QFont before = QApplication::font();
    // Title widths depend on the font, so it is fixed before the widgets are built. The inner
    // block destroys them before the old font returns.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    {
        PowerCustomTable table;
        table.show();
        table.editor()->show();
        // An empty result means no text is cut off; otherwise the failure message prints the texts
        // that are.
        for (QTableWidget* rows : {table.form().tableWidget, table.editor()->form().tableWidget})
            EXPECT_EQ(clippedTextsIn(rows).toStdString(), "");
    }
    QApplication::setFont(before);
}

} // namespace
