/*
 * Checks the dialog that reorders 24 data groups, from editing and loading a sequence to applying
 * or sending it. The order lives in the second table column and is read back as numbers separated
 * by spaces. Apply and Send both check the groups first; Apply then closes the dialog, while Send
 * emits sendData and leaves it open. Message boxes go to a recorder that notes their content and
 * takes queued answers, so an answer has to be queued before the step that asks.
 */
#include "DataGroupSwapDlg.h"

#include "ModalAnswer.h"
#include "RecordingDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using Shown = dialogs::RecordingDialogs::Shown;

const QString kOutOfRange = "The value if data group could not larger than 24!";

// Both ends are included, so numbers(24, 24) is just "24".
QString numbers(int from, int to)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QString::number(n);
    return out.join(' ');
}

class DataGroupSwapDlgTest : public ::testing::Test {
protected:
    DataGroupSwapDlgTest() { dialog.setDialogs(boxes); }

    // Column 1 holds the group and can be edited; column 0 is read-only.
    QTableWidgetItem* group(int row) const { return dialog.form().tableWidget->item(row, 1); }

    void chooseOperation(int index)
    {
        // Setting the index from code does not make Qt emit activated(), which is kept for a
        // user's choice, so the signal is emitted by hand.
        dialog.form().comboBox->setCurrentIndex(index);
        emit dialog.form().comboBox->activated(index);
    }

    // Runs the dialog and presses Apply inside it; the exec() result.
    int applyInside()
    {
        // Set up ahead of exec(), which blocks. Without the cancel a refused Apply would leave
        // exec() running and the test hanging.
        answerNextModal<DataGroupSwapDlg>([](DataGroupSwapDlg* shown) {
            shown->form().btn_applay->click();
            if (shown->isVisible()) // a failed check leaves it open
                shown->form().btn_cancle->click();
        });
        return dialog.exec();
    }

    // Declared before the dialog and therefore destroyed after it, since the dialog is given this
    // object in the constructor.
    dialogs::RecordingDialogs boxes;
    DataGroupSwapDlg dialog;
};

TEST_F(DataGroupSwapDlgTest, StartsInTheDefaultOrderAndSwapsHalves)
{
    EXPECT_EQ(dialog.windowTitle(), "Data Group Swap");
    EXPECT_EQ(dialog.size(), QSize(438, 518));
    EXPECT_EQ(dialog.form().comboBox->currentText(), "Please select the operation");
    EXPECT_FALSE(dialog.form().btn_send->isEnabled());
    EXPECT_EQ(dialog.sequenceText(), numbers(1, 24));
    EXPECT_FALSE(dialog.form().tableWidget->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(group(0)->flags() & Qt::ItemIsEditable);

    // Entry 2 puts 13 to 24 ahead of 1 to 12. Entry 0 changes nothing, so the swapped order must
    // survive it, and entry 1 restores 1 to 24.
    chooseOperation(2);
    EXPECT_EQ(dialog.sequenceText(), numbers(13, 24) + ' ' + numbers(1, 12));
    chooseOperation(0);
    EXPECT_EQ(dialog.sequenceText(), numbers(13, 24) + ' ' + numbers(1, 12));
    chooseOperation(1);
    EXPECT_EQ(dialog.sequenceText(), numbers(1, 24));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(DataGroupSwapDlgTest, AGroupOutsideOneToTwentyFourTurnsRedAndStopsApply)
{
    // Just above the range, not a number, and just below the range.
    for (const QString& typed : {QString("25"), QString("x"), QString("0")}) {
        DataGroupSwapDlg swap;
        dialogs::RecordingDialogs told;
        swap.setDialogs(told);
        swap.setSwapEnabled(true);
        // The edit alone triggers the check, which colours the cell and shows the first box.
        swap.form().tableWidget->item(6, 1)->setText(typed);
        EXPECT_EQ(swap.form().tableWidget->item(6, 1)->background().color(), QColor(255, 0, 0)) << typed.toStdString();
        ASSERT_EQ(told.shown.size(), 1);
        EXPECT_EQ(told.shown[0].title, "Zerur");
        EXPECT_EQ(told.shown[0].text, kOutOfRange);

        QSignalSpy sent(&swap, &DataGroupSwapDlg::sendData);
        // Send and Apply each repeat the check and show one more box, which makes three, and
        // neither gets through.
        swap.form().btn_send->click();
        swap.form().btn_applay->click();
        EXPECT_EQ(sent.count(), 0);
        EXPECT_EQ(swap.result(), 0);
        EXPECT_EQ(told.shown.size(), 3) << "each check stops on the same row";

        // A valid number takes the red away again without reopening the dialog.
        swap.form().tableWidget->item(6, 1)->setText("7");
        EXPECT_EQ(swap.form().tableWidget->item(6, 1)->background().color(), QColor(243, 243, 243));
    }
}

TEST_F(DataGroupSwapDlgTest, RepeatedGroupsAreAccepted)
{
    dialog.setSwapEnabled(true);
    // Overwrites only the first three rows; the fourth keeps its 4.
    dialog.loadSequence("3 3 3");
    EXPECT_EQ(applyInside(), QDialog::Accepted);
    EXPECT_TRUE(dialog.sequenceText().startsWith("3 3 3 4 "));
}

TEST_F(DataGroupSwapDlgTest, LoadingTakesAtMostTwentyFourNumbersAndOnlyWhileEnabled)
{
    struct Case {
        bool enabled;
        QString text;
        QString sequence;
    };
    // Numbers fill the rows from the top, and rows not reached keep their value: 15 to 24 are ten
    // numbers, so rows 11 to 24 stay as they were. Anything after the 24th number is dropped, such
    // as the six nines, and a run of spaces counts as one separator. With the swap disabled the
    // text is ignored.
    const Case cases[] = {
        {true, numbers(15, 24), numbers(15, 24) + ' ' + numbers(11, 24)},
        {true, "  2   1  ", "2 1 " + numbers(3, 24)},
        {true, numbers(1, 24) + ' ' + numbers(1, 6), numbers(1, 24)},
        {true, numbers(24, 24) + ' ' + numbers(1, 23) + " 9 9 9 9 9 9", "24 " + numbers(1, 23)},
        {true, "", numbers(1, 24)},
        {false, numbers(15, 24), numbers(1, 24)},
    };
    for (const Case& c : cases) {
        DataGroupSwapDlg swap;
        swap.setSwapEnabled(c.enabled);
        swap.loadSequence(c.text);
        EXPECT_EQ(swap.sequenceText(), c.sequence) << c.text.toStdString();
        EXPECT_EQ(swap.form().checkBox_enableSwap->isChecked(), c.enabled);
        EXPECT_EQ(swap.form().btn_send->isEnabled(), c.enabled);
    }
}

TEST_F(DataGroupSwapDlgTest, HalfSwapWithTheSwapDisabledAsksToEnableIt)
{
    chooseOperation(2);
    // The answer is the index of the button. "OK" switches the swap on and lets the same Apply go
    // through, so no second press is needed.
    boxes.choiceAnswers.enqueue(0); // "OK"
    EXPECT_EQ(applyInside(), QDialog::Accepted);
    EXPECT_TRUE(dialog.isSwapEnabled());
    ASSERT_EQ(boxes.shown.size(), 1);
    const Shown& asked = boxes.shown[0];
    EXPECT_EQ(asked.kind, dialogs::RecordingDialogs::Kind::Choice);
    EXPECT_EQ(asked.title, "Zerur");
    EXPECT_EQ(asked.text, "The data group sequence is not the default value and Data Group Swap is not "
                          "enable,whether enable this function!");
    EXPECT_EQ(asked.buttons, QStringList({"OK", "Cancel"}));
    EXPECT_EQ(asked.defaultButton, 0);
}

TEST_F(DataGroupSwapDlgTest, CancellingTheEnableQuestionRejectsTheWholeDialog)
{
    // 1 is "Cancel" and -1 a box closed without a choice; both must end the same way.
    for (int answer : {1, -1}) {
        DataGroupSwapDlg swap;
        dialogs::RecordingDialogs told;
        swap.setDialogs(told);
        told.choiceAnswers.enqueue(answer);
        swap.form().comboBox->setCurrentIndex(2);
        QSignalSpy sent(&swap, &DataGroupSwapDlg::sendData);
        // No cancel click is needed to end exec() here: declining the question closes the dialog
        // by itself.
        answerNextModal<DataGroupSwapDlg>([](DataGroupSwapDlg* shown) { shown->form().btn_applay->click(); });
        EXPECT_EQ(swap.exec(), QDialog::Rejected);
        EXPECT_FALSE(swap.isSwapEnabled());
        EXPECT_EQ(sent.count(), 0);
    }
}

TEST_F(DataGroupSwapDlgTest, SendHandsTheSequenceOnOnceAndStaysOpen)
{
    dialog.setSwapEnabled(true);
    chooseOperation(2);
    QSignalSpy sent(&dialog, &DataGroupSwapDlg::sendData);
    bool openAfterSend = false;
    // Send does not end exec(), so the cancel afterwards does, which is why the result is Rejected
    // although the sequence was handed on.
    answerNextModal<DataGroupSwapDlg>([&openAfterSend](DataGroupSwapDlg* shown) {
        shown->form().btn_send->click();
        openAfterSend = shown->isVisible();
        shown->form().btn_cancle->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(openAfterSend);
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent[0][0].toString(), numbers(13, 24) + ' ' + numbers(1, 12));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

} // namespace
