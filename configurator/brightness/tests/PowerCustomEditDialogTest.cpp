/*
 * Drives the power task edit dialog through its own widgets and checks what comes out in three
 * places: the task list, the bytes of a task and the rows of the table. The fixture's helpers put
 * channels, weekdays, switches and dates into a known state, and add() then presses the button and
 * hands back the error text, or an empty string when no box appeared. Popups are modal, so an
 * answerer has to exist before the click that raises one. Channels count from 1 on screen and from
 * 0 inside a task, and so do task numbers.
 */
#include "PowerCustomEditDialog.h"

#include "PowerTaskRows.h"
#include "PowerTaskTestSupport.h"
#include "SwitchButton.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace {

const QString kPowerEmpty = "Power is empty, please set again.";
const QString kWeekdayEmpty = "Weekday is empty, please set again.";
// Expected when the start date lies after the end date, as 2 May against 1 May in the cases below.
const QString kDatesReversed = "Start date can't be less than the end date,\n please set again.";

// GoogleTest builds a new fixture for each test, so every test starts from a dialog without tasks,
// and nothing a test adds reaches the next one.
class PowerCustomEditDialogTest : public ::testing::Test {
protected:
    const PowerCustomEditDialogForm& form() const { return dialog.form(); }

    // The order matters: index i stands for channel i + 1, which is how checkOnly turns its
    // numbers into boxes.
    QList<QCheckBox*> channelBoxes() const
    {
        return {form().checkBox_power1, form().checkBox_power2, form().checkBox_power3, form().checkBox_power4,
                form().checkBox_power5, form().checkBox_power6, form().checkBox_power7};
    }
    // Monday comes first, so number 1 is Monday and 7 is Sunday.
    QList<QCheckBox*> weekdayBoxes() const
    {
        return {form().checkBox_Monday, form().checkBox_Tuesday, form().checkBox_wednesDay,
                form().checkBox_Thursday, form().checkBox_Friday, form().checkBox_Saturday, form().checkBox_Sunday};
    }

    // Checks exactly the given boxes, counted from 1.
    static void checkOnly(const QList<QCheckBox*>& boxes, const QList<int>& numbers)
    {
        // Boxes that are not named are unticked, so leftovers of an earlier case cannot leak in;
        // an empty list of numbers clears them all.
        for (int i = 0; i < boxes.size(); ++i)
            boxes[i]->setChecked(numbers.contains(i + 1));
    }

    // A click flips the switch, so it is clicked only when its state differs from the wanted one.
    // That makes repeated calls with the same value harmless.
    static void setSwitch(SwitchButton* toggle, bool on)
    {
        if ((toggle->state() != 0) != on)
            toggle->click();
    }

    // Sets both ends without ordering them, so a test can hand over a reversed range on purpose.
    void setDates(const QDate& start, const QDate& end)
    {
        form().dateEdit_start->setDate(start);
        form().dateEdit_end->setDate(end);
    }

    // Presses Add; an error box that shows is answered and its text returned.
    QString add()
    {
        // Must stand before the click: the error box is modal, and the click does not return until
        // something has answered it.
        PopupAnswerer operatorAnswer(true);
        form().pBtnAddTask->click();
        if (operatorAnswer.seen.isEmpty())
            return QString();
        // One press may raise one box only, even when several checks would fail at once.
        EXPECT_EQ(operatorAnswer.seen.size(), 1);
        const PopupSeen& box = operatorAnswer.seen.first();
        EXPECT_EQ(box.title, "Add Task Error");
        EXPECT_TRUE(box.okShown);
        EXPECT_FALSE(box.cancelShown);
        return box.content;
    }

    PowerCustomEditDialog dialog;
};

TEST_F(PowerCustomEditDialogTest, ANewDialogHasNoRowsAndNothingToDeleteOrClear)
{
    EXPECT_EQ(form().tableWidget->rowCount(), 0);
    EXPECT_EQ(form().tableWidget->columnCount(), 5);
    EXPECT_FALSE(form().pBtn_delete->isEnabled());
    EXPECT_FALSE(form().pBtn_clear->isEnabled());
    EXPECT_FALSE(form().checkBox_Monday->isEnabled());
    EXPECT_FALSE(form().dateEdit_start->isEnabled());
    EXPECT_EQ(dialog.windowTitle(), "PowerCustomEditDialog");
}

TEST_F(PowerCustomEditDialogTest, FailedChecksShowTheirErrorInOrderAndAddNothing)
{
    struct Case {
        QList<int> channels;
        bool week;
        QList<int> days;
        bool dates;
        QString error;
    };
    // The order is channels, then weekdays, then dates. The first case breaks all three rules and
    // gets the channel error; with channel 2 ticked the weekday error shows; with a day ticked
    // too, the date error. The last case has no day ticked but the week switch off, so the weekday
    // check does not apply and the dates are reported.
    const Case cases[] = {
        {{}, true, {}, true, kPowerEmpty},
        {{}, false, {}, false, kPowerEmpty},
        {{2}, true, {}, true, kWeekdayEmpty},
        {{2}, true, {3}, true, kDatesReversed},
        {{2}, false, {}, true, kDatesReversed},
    };
    // The cases share one dialog, so each sets every control it depends on, the reversed dates
    // included, before pressing Add.
    for (const Case& c : cases) {
        checkOnly(channelBoxes(), c.channels);
        setSwitch(dialog.weekSwitch(), c.week);
        checkOnly(weekdayBoxes(), c.days);
        setSwitch(dialog.dateSwitch(), c.dates);
        setDates(QDate(2026, 5, 2), QDate(2026, 5, 1));
        EXPECT_EQ(add(), c.error) << c.error.toStdString();
        EXPECT_TRUE(dialog.taskList().isEmpty());
        EXPECT_EQ(form().tableWidget->rowCount(), 0);
        // Index 1 is channel 2, the one channel the cases tick. A refused Add must leave it as the
        // operator set it.
        EXPECT_EQ(channelBoxes()[1]->isChecked(), c.channels.contains(2)) << "controls keep their values";
    }
}

TEST_F(PowerCustomEditDialogTest, AddedTasksCarryTheControlsAndShowTheirLimits)
{
    // One combination of the two switches and the task it must produce. The modes expected are 3
    // with neither switch on, 1 with weekdays only, 0 with dates only and 2 with both.
    struct Case {
        QList<int> channels;
        bool week;
        bool dates;
        uchar mode;
        QByteArray channelBytes; // count and the seven slots
        QByteArray weekdays;
        QString power;
        QString limit;
    };
    const QString range = "2024-03-05\n2024-03-05";
    const Case cases[] = {
        {{1, 7}, false, false, 3, "020006ffffffffff", "00000000000000", "1, 7", ""},
        {{2, 5, 7}, true, false, 1, "03010406ffffffff", "01000100010000", "2, 5, 7", "1, 3, 5,"},
        {{3}, false, true, 0, "0102ffffffffffff", "00000000000000", "3", range},
        {{4}, true, true, 2, "0103ffffffffffff", "01000100010000", "4", range + "\n1, 3, 5,"},
    };
    form().pEdit_statrTime->setTime(QTime(8, 30, 5));
    form().pEdit_endTime->setTime(QTime(21, 0, 0));
    form().spinBox_delay->setValue(12);
    setDates(QDate(2024, 3, 5), QDate(2024, 3, 5)); // a Tuesday; equal dates pass
    // The days stay ticked and the dates stay set for all the cases, so zero bytes in a task come
    // from a switch being off and not from empty controls.
    checkOnly(weekdayBoxes(), {1, 3, 5});
    int row = 0;
    for (const Case& c : cases) {
        checkOnly(channelBoxes(), c.channels);
        setSwitch(dialog.weekSwitch(), c.week);
        setSwitch(dialog.dateSwitch(), c.dates);
        // Asserted rather than expected, because the lines below read the last task and the items
        // of this row, which exist only if the Add went through.
        ASSERT_EQ(add(), QString()) << row;
        ASSERT_EQ(dialog.taskList().size(), row + 1);
        const PowerTaskEntry task = dialog.taskList().last();
        const QByteArray bytes = powerTaskBytes(task);
        EXPECT_EQ(task.taskNo, row);
        EXPECT_EQ(task.mode, c.mode) << row;
        // A count, then channels from 0, then ff in the unused slots: channels 2, 5 and 7 give 03,
        // 01 04 06 and four times ff.
        EXPECT_EQ(bytes.mid(1, 8).toHex(), c.channelBytes) << row;
        // One byte a day from Monday: days 1, 3 and 5 set the first, third and fifth byte.
        EXPECT_EQ(bytes.mid(11, 7).toHex(), c.weekdays) << row;
        EXPECT_EQ(bytes.mid(18, 3).toHex(), "051e08") << row;
        // Seconds, minutes, hours in hex: 08:30:05 is 05, 1e, 08. The end time 21:00:00 becomes
        // 00, 00, 15 the same way.
        EXPECT_EQ(bytes.mid(25, 3).toHex(), "000015") << row;
        EXPECT_EQ(task.delay, 12);
        // Day, month, years since 2000, weekday: 5 March 2024 is 05, 03, 18 (24 in hex) and 02 for
        // Tuesday. With the date switch off all four bytes are zero.
        EXPECT_EQ(bytes.mid(21, 4).toHex(), c.dates ? "05031802" : "00000000") << row;
        EXPECT_EQ(bytes.mid(28, 4).toHex(), c.dates ? "05031802" : "00000000") << row;
        EXPECT_EQ(form().tableWidget->item(row, PowerTaskRows::NumberColumn)->text(), QString::number(row + 1));
        EXPECT_EQ(form().tableWidget->item(row, PowerTaskRows::PowerColumn)->text(), c.power) << row;
        EXPECT_EQ(form().tableWidget->item(row, PowerTaskRows::StartColumn)->text(), "08:30:05");
        EXPECT_EQ(form().tableWidget->item(row, PowerTaskRows::EndColumn)->text(), "21:00:00");
        EXPECT_EQ(form().tableWidget->item(row, PowerTaskRows::LimitColumn)->text(), c.limit) << row;
        EXPECT_EQ(form().tableWidget->item(row, 0)->textAlignment(), int(Qt::AlignCenter));
        ++row;
    }
    EXPECT_TRUE(form().pBtn_clear->isEnabled());
}

TEST_F(PowerCustomEditDialogTest, TheDatesOfferedAreTheDatesTheCardKeeps)
{
    checkOnly(channelBoxes(), {1});
    setSwitch(dialog.dateSwitch(), true);
    // One byte from 2000 ends at 2255, so both dates lie outside what a task can hold. The
    // expected text is read back from the date fields after the Add, so the test demands that
    // fields and row agree.
    setDates(QDate(1999, 12, 31), QDate(2300, 6, 1)); // a year byte counts from 2000
    ASSERT_EQ(add(), QString());
    const QString shown = form().dateEdit_start->date().toString("yyyy-MM-dd") + "\n"
        + form().dateEdit_end->date().toString("yyyy-MM-dd");
    EXPECT_EQ(form().tableWidget->item(0, PowerTaskRows::LimitColumn)->text().toStdString(), shown.toStdString());
}

TEST_F(PowerCustomEditDialogTest, DeletingRenumbersTheRemainingTasksToTheirRows)
{
    // Channels are given from 0 here, so the three rows show powers 1, 2 and 3.
    dialog.setTaskList({powerTaskOn({0}, 0), powerTaskOn({1}, 1), powerTaskOn({2}, 2)});
    form().tableWidget->selectRow(0);
    EXPECT_TRUE(form().pBtn_delete->isEnabled());

    {
        // The block ends this answerer's life before the one that presses OK is made.
        PopupAnswerer cancel(false);
        form().pBtn_delete->click();
        ASSERT_EQ(cancel.seen.size(), 1);
        EXPECT_EQ(cancel.seen[0].title, "Delete Task");
        EXPECT_EQ(cancel.seen[0].content, "Are you sure you want to \n delete the selected task?");
        EXPECT_EQ(dialog.taskList().size(), 3) << "cancelled";
    }
    PopupAnswerer ok(true);
    form().pBtn_delete->click();
    ASSERT_EQ(dialog.taskList().size(), 2);
    EXPECT_EQ(columnTexts(form().tableWidget, PowerTaskRows::NumberColumn), (QStringList{"1", "2"}));
    EXPECT_EQ(columnTexts(form().tableWidget, PowerTaskRows::PowerColumn), (QStringList{"2", "3"}));
    // The remaining tasks held numbers matching their old rows, so deleting the first one must
    // move both down by one.
    EXPECT_EQ(dialog.taskList()[0].taskNo, 0);
    EXPECT_EQ(dialog.taskList()[1].taskNo, 1);

    checkOnly(channelBoxes(), {7});
    ASSERT_EQ(add(), QString());
    EXPECT_EQ(dialog.taskList().last().taskNo, 2) << "a later add takes a number no task has";
}

TEST_F(PowerCustomEditDialogTest, TheEleventhAddIsRefused)
{
    // The controls stay the same for all ten adds, so identical tasks are accepted and only the
    // length of the list stops the eleventh.
    checkOnly(channelBoxes(), {1});
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(add(), QString()) << i;
    const QString error = add();
    EXPECT_TRUE(error.contains("10")) << error.toStdString();
    EXPECT_EQ(dialog.taskList().size(), 10);
    EXPECT_EQ(form().tableWidget->rowCount(), 10);
}

TEST_F(PowerCustomEditDialogTest, ClearAsksFirstAndEmptiesOnlyOnOk)
{
    dialog.setTaskList({powerTaskOn({0}), powerTaskOn({1}, 1)});
    {
        PopupAnswerer cancel(false);
        // The return value tells the caller whether the list was emptied: false here, with the
        // tasks and the rows both kept.
        EXPECT_FALSE(dialog.confirmClearTaskList());
        ASSERT_EQ(cancel.seen.size(), 1);
        EXPECT_EQ(cancel.seen[0].title, "Clear Task");
        EXPECT_EQ(cancel.seen[0].content, "Are you sure you want to \n clear the task list?");
        EXPECT_EQ(dialog.taskList().size(), 2);
        EXPECT_EQ(form().tableWidget->rowCount(), 2);
    }
    PopupAnswerer ok(true);
    EXPECT_TRUE(dialog.confirmClearTaskList());
    EXPECT_TRUE(dialog.taskList().isEmpty());
    EXPECT_EQ(form().tableWidget->rowCount(), 0);
    EXPECT_FALSE(form().pBtn_clear->isEnabled());
}

} // namespace
