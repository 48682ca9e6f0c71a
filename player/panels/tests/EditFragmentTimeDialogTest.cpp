/*
 * Tests the dialog that edits a list of timed tasks, each with a date range, a daily time window
 * and optional weekdays. A test sets the fields through small helpers, presses a button and then
 * compares the table, the notice shown and the shared timingtask_list, which the dialog changes in
 * place. The clock is manual, so the starting values are fixed. Whoever replaces the list's
 * contents must call setTaskList again, so that the table is rebuilt from them. Notices and
 * confirmations go to a recorder; answer 0 confirms and 1 cancels, and the answer must be queued
 * before the click.
 */
#include "EditFragmentTimeDialog.h"
#include "LocalTaskTime.h"
#include "ManualClock.h"
#include "MarkingTranslator.h"
#include "RecordingDialogs.h"
#include "SwitchButton.h"
#include "TimedCommandTestCase.h"
#include "records/timingtask_list.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {

// The boxes run from Monday while the record's flags run from Sunday, so box d belongs to flag (d
// + 1) % 7: box 0 is flag 1 and box 6 is flag 0.
const char* const kBoxes[] = {"checkBox_Monday", "checkBox_Tuesday", "checkBox_wednesDay", "checkBox_Thursday",
                              "checkBox_Friday", "checkBox_Saturday", "checkBox_Sunday"};

// Sunday first, as the record keeps them.
using Days = std::array<bool, 7>;
constexpr Days kMondays{false, true, false, false, false, false, false};

// A task as the dialog would have stored it.
timingtask_data task(int number, const QDate& from, const QDate& to, const QTime& start, const QTime& end,
                     const Days* weekdays = nullptr)
{
    timingtask_data record;
    record.current_status = true;
    record.tasknum = number;
    record.datelimited = true;
    // Without a weekday array the task is not weekly, and the conflict check treats it as running
    // on each day of its range.
    record.weeklylimited = weekdays != nullptr;
    if (weekdays)
        record.weekdayflag = *weekdays;
    // The two stamps carry four values: the first day with the daily start, and the last day with
    // the daily end. They do not mean one unbroken stretch of time.
    record.starttime = localTaskSeconds(from, start);
    record.endtime = localTaskSeconds(to, end);
    return record;
}

timingtask_list listOf(std::vector<timingtask_data> tasks)
{
    // Read before the vector is moved from, because its size afterwards is not guaranteed.
    const int count = static_cast<int>(tasks.size());
    return timingtask_list{true, count, std::move(tasks)};
}

// The dialog on a manual clock at Monday 2026-03-02 09:00, in a zone with summer time.
class EditFragmentTimeDialogTest : public TimedCommandTestCase {
protected:
    EditFragmentTimeDialogTest()
        : clock(localTaskSeconds(QDate(2026, 3, 2), QTime(9, 0)))
        , dialog(nullptr, clock)
    {
        dialog.setDialogs(answers);
        // The dialog edits this very list, so tests read their results from it after a click.
        dialog.setTaskList(&list);
    }

    template <typename Widget>
    Widget* find(const char* name)
    {
        Widget* widget = child<Widget>(&dialog, name);
        // Reports a misspelt name, but does not stop the test.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QTableWidget* table() { return find<QTableWidget>("tableWidget"); }
    QCheckBox* box(int day) { return find<QCheckBox>(kBoxes[day]); }
    SwitchButton* weekSwitch() { return find<QWidget>("widget_switch_week")->findChild<SwitchButton*>(); }

    // The fields as the user sets them, one after the other.
    void setDates(const QDate& from, const QDate& to)
    {
        // The start goes first: it may drag the end along, and the end set afterwards has the last
        // word. In the other order a later start could overwrite the end just set.
        find<QDateEdit>("dateEdit_start")->setDate(from);
        find<QDateEdit>("dateEdit_end")->setDate(to);
    }
    void setTimes(const QTime& start, const QTime& end)
    {
        find<QTimeEdit>("pEdit_statrTime")->setTime(start);
        find<QTimeEdit>("pEdit_endTime")->setTime(end);
    }
    void setWeekdays(std::initializer_list<int> days)
    {
        // Clicking toggles the switch, so it is pressed only when it is off.
        if (!weekSwitch()->status())
            weekSwitch()->click();
        // Clears what an earlier call left checked, so exactly the given days remain. An empty
        // list leaves a weekly task without a day.
        for (int day = 0; day < 7; ++day)
            box(day)->setChecked(false);
        for (int day : days)
            box(day)->setChecked(true);
    }
    // Presses "Add"; the notice it gave, or empty when it gave none.
    QString add()
    {
        // The recorder keeps earlier notices, so only a grown count shows that this press gave
        // one. Title and text are joined by a bar, as in kStartTimeRefused.
        const int before = answers.shown.size();
        find<QPushButton>("pBtnAddTask")->click();
        if (answers.shown.size() == before)
            return QString();
        return answers.shown.last().title + QLatin1Char('|') + answers.shown.last().text;
    }
    // Columns are the number, the dates, the times and the weekdays; dates and times hold start
    // and end on two lines.
    QString cell(int row, int column) { return table()->item(row, column)->text(); }
    std::vector<bool> enabledBoxes()
    {
        std::vector<bool> enabled;
        for (int day = 0; day < 7; ++day)
            enabled.push_back(box(day)->isEnabled());
        return enabled;
    }

    // The clock, the recorder and the list are declared before the dialog that uses them, so they
    // are built first and destroyed after it.
    ManualClock clock;
    dialogs::RecordingDialogs answers;
    timingtask_list list{true, 0, {}};
    EditFragmentTimeDialog dialog;
};

const QString kStartTimeRefused =
    QStringLiteral("Add Task Error|Start time must be greater than the end time,\n please set again.");

TEST_F(EditFragmentTimeDialogTest, StartsAtTodayAndNowWithTheWeekOffAndOnlyAddEnabled)
{
    EXPECT_EQ(find<QDateEdit>("dateEdit_start")->date(), QDate(2026, 3, 2));
    EXPECT_EQ(find<QDateEdit>("dateEdit_end")->date(), QDate(2026, 3, 2));
    EXPECT_EQ(find<QTimeEdit>("pEdit_statrTime")->time(), QTime(9, 0, 0));
    // The end starts five seconds after the start, because equal times would be refused.
    EXPECT_EQ(find<QTimeEdit>("pEdit_endTime")->time(), QTime(9, 0, 5));
    EXPECT_EQ(weekSwitch()->status(), 0);
    EXPECT_EQ(enabledBoxes(), std::vector<bool>(7, false));
    EXPECT_FALSE(find<QPushButton>("pBtn_delete")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("pBtn_clear")->isEnabled());
    // This lower bound lets the conflict test use dates in October 2016, long before the clock's
    // today.
    EXPECT_EQ(find<QDateEdit>("dateEdit_start")->minimumDate(), QDate(2016, 9, 8));
}

TEST_F(EditFragmentTimeDialogTest, TheTenthTaskIsAddedAndTheEleventhRefused)
{
    setTimes(QTime(10, 0), QTime(11, 0));
    for (int day = 0; day < EditFragmentTimeDialog::kMaxTasks; ++day) {
        // Each task has the same hours on a day of its own, 1 to 10 April, so none conflicts with
        // another and only the count can matter.
        setDates(QDate(2026, 4, 1).addDays(day), QDate(2026, 4, 1).addDays(day));
        ASSERT_EQ(add(), QString()) << day;
    }
    EXPECT_EQ(table()->rowCount(), 10);
    EXPECT_EQ(list.task_sum, 10);
    // Stored numbers start at 0; the table and the notices show them plus one.
    EXPECT_EQ(list.tasks[9].tasknum, 9);
    EXPECT_TRUE(list.tasks[9].current_status);
    EXPECT_TRUE(list.tasks[9].datelimited);

    // This day is free, so only the limit can refuse the task.
    setDates(QDate(2026, 5, 1), QDate(2026, 5, 1));
    EXPECT_EQ(add(), QStringLiteral("Add error|The maximum of the timing task is 10, please amend!"));
    EXPECT_EQ(table()->rowCount(), 10);
    EXPECT_EQ(list.task_sum, 10);
}

TEST_F(EditFragmentTimeDialogTest, AddAcceptsOnlyAStartBeforeTheEnd)
{
    {
        // Equal times get past the end-time guard only when set without it.
        const QSignalBlocker start(find<QTimeEdit>("pEdit_statrTime"));
        // With both editors silenced the dialog does not react to the new times and cannot push
        // the end away. The blockers end with this scope, before Add reads the fields.
        const QSignalBlocker end(find<QTimeEdit>("pEdit_endTime"));
        setTimes(QTime(10, 0), QTime(10, 0));
    }
    EXPECT_EQ(add(), kStartTimeRefused);
    EXPECT_EQ(list.task_sum, 0);

    // One second is enough: the start only has to lie before the end.
    setTimes(QTime(10, 0), QTime(10, 0, 1));
    EXPECT_EQ(add(), QString());
    ASSERT_EQ(list.task_sum, 1);
    EXPECT_EQ(cell(0, 2), QStringLiteral("10:00:00\n10:00:01"));
}

TEST_F(EditFragmentTimeDialogTest, AStartAtOrAfterTheEndPushesTheEndFiveSecondsLater)
{
    auto* start = find<QTimeEdit>("pEdit_statrTime");
    auto* end = find<QTimeEdit>("pEdit_endTime");
    end->setTime(QTime(11, 0));
    start->setTime(QTime(12, 0));
    EXPECT_EQ(end->time(), QTime(12, 0, 5));

    // Five seconds later is past midnight, and the time wraps to 00:00:03. The end now lies before
    // the start, so Add refuses the task.
    start->setTime(QTime(23, 59, 58));
    EXPECT_EQ(end->time(), QTime(0, 0, 3));
    EXPECT_EQ(add(), kStartTimeRefused) << "a task never spans midnight";
    EXPECT_EQ(list.task_sum, 0);
}

TEST_F(EditFragmentTimeDialogTest, AnEndDateBeforeTheStartFollowsIt)
{
    // The end of 1 June lies before the start and becomes 10 June. Moving the start to 20 June
    // then takes the end along.
    setDates(QDate(2026, 6, 10), QDate(2026, 6, 1));
    EXPECT_EQ(find<QDateEdit>("dateEdit_end")->date(), QDate(2026, 6, 10));
    find<QDateEdit>("dateEdit_start")->setDate(QDate(2026, 6, 20));
    EXPECT_EQ(find<QDateEdit>("dateEdit_end")->date(), QDate(2026, 6, 20));
}

TEST_F(EditFragmentTimeDialogTest, AWeeklyTaskNeedsADay)
{
    // The range covers a full week, so each box could be used and the empty choice is the only
    // reason to refuse.
    setDates(QDate(2026, 3, 2), QDate(2026, 3, 31));
    setTimes(QTime(8, 0), QTime(9, 0));
    setWeekdays({});
    EXPECT_EQ(add(), QStringLiteral("Add Task Error|Weekday is empty, please set again."));
    EXPECT_EQ(list.task_sum, 0);
}

// A conflict needs three things at once: a common date, a common weekday among those dates, and
// time windows that meet. The windows include their ends, so 10:00 to 11:00 clashes with 08:00 to
// 10:00, while a start at 10:00:01 does not.
TEST_F(EditFragmentTimeDialogTest, ANewTaskOverlappingAnExistingOneOnASharedDayIsRefused)
{
    const QDate oct1(2016, 10, 1), oct3(2016, 10, 3), oct15(2016, 10, 15), oct16(2016, 10, 16), oct31(2016, 10, 31);
    const timingtask_data october = task(0, oct1, oct31, QTime(8, 0), QTime(10, 0));
    const timingtask_data mondays = task(0, oct3, oct16, QTime(8, 0), QTime(10, 0), &kMondays);
    struct Case {
        const char* name;
        std::vector<timingtask_data> existing;
        QDate from, to;
        QTime start, end;
        std::vector<int> weekdays; // boxes, Monday 0; none: not weekly
        int conflict;              // the task number named, 0 for none
    };
    // 3 October 2016 is a Monday, and 4 to 9 October runs from Tuesday to Sunday, which is why
    // that case finds no shared day with the Mondays. In the last case the task in second place
    // has number 0, so the notice names task 1 although another conflicting task stands before it.
    const Case cases[] = {
        {"one day inside a month", {october}, oct15, oct15, QTime(9, 0), QTime(9, 30), {}, 1},
        {"touching ranges", {october}, oct15, oct15, QTime(10, 0), QTime(11, 0), {}, 1},
        {"a second later", {october}, oct15, oct15, QTime(10, 0, 1), QTime(11, 0), {}, 0},
        {"another month", {october}, QDate(2016, 11, 1), QDate(2016, 11, 1), QTime(9, 0), QTime(9, 30), {}, 0},
        {"Tuesdays beside Mondays", {mondays}, oct3, oct16, QTime(9, 0), QTime(9, 30), {1}, 0},
        {"Mondays on Mondays", {mondays}, oct3, oct16, QTime(9, 0), QTime(9, 30), {0}, 1},
        {"every day over Mondays", {mondays}, oct3, oct16, QTime(9, 0), QTime(9, 30), {}, 1},
        {"Monday-free days only", {mondays}, QDate(2016, 10, 4), QDate(2016, 10, 9), QTime(9, 0), QTime(9, 30), {},
         0},
        {"two conflicts name the first",
         {october, task(1, oct15, oct16, QTime(9, 0), QTime(9, 10))},
         oct15, oct15, QTime(9, 0), QTime(9, 30), {}, 1},
        {"the first by number, not by place",
         {task(1, oct1, oct31, QTime(8, 0), QTime(10, 0)), task(0, oct15, oct16, QTime(9, 0), QTime(9, 10))},
         oct15, oct15, QTime(9, 0), QTime(9, 30), {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigning changes the contents at the same address; the call after it makes the dialog
        // read them.
        list = listOf(c.existing);
        dialog.setTaskList(&list);
        setDates(c.from, c.to);
        setTimes(c.start, c.end);
        // The switch keeps its position from the case before, so a case without weekdays has to
        // turn it off again.
        if (c.weekdays.empty()) {
            if (weekSwitch()->status())
                weekSwitch()->click();
        } else {
            // Only the first weekday is used; no case above lists more than one.
            setWeekdays({c.weekdays[0]});
        }
        const int before = list.task_sum;
        const QString notice = add();
        if (c.conflict) {
            EXPECT_EQ(notice, QStringLiteral("Add Task Error|New task is conflict with the exist task (%1),\n please "
                                             "set again.")
                                  .arg(c.conflict));
            EXPECT_EQ(list.task_sum, before);
        } else {
            EXPECT_EQ(notice, QString());
            EXPECT_EQ(list.task_sum, before + 1);
        }
    }
}

TEST_F(EditFragmentTimeDialogTest, ATaskAcrossTheSummerTimeChangeKeepsItsLocalTimes)
{
    setDates(QDate(2026, 3, 20), QDate(2026, 4, 5));
    setTimes(QTime(10, 0), QTime(11, 0));
    ASSERT_EQ(add(), QString());
    EXPECT_EQ(cell(0, 1), QStringLiteral("2026-03-20\n2026-04-05"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("10:00:00\n11:00:00"));
    // The end converts back to 11:00 local although the zone's offset differs between the two
    // dates.
    EXPECT_EQ(localTaskDateTime(list.tasks[0].endtime), QDateTime(QDate(2026, 4, 5), QTime(11, 0)));
    // The hour the clocks skip makes 10:00 to 11:00 sixteen days later exactly sixteen days.
    EXPECT_EQ(list.tasks[0].endtime - list.tasks[0].starttime, 16 * kSecondsPerDay);

    // After the change its 10:00 to 11:00 is still what a new task is checked against.
    setDates(QDate(2026, 4, 1), QDate(2026, 4, 1));
    // The windows touch at 11:00, so this is refused. Adding whole days of 86400 seconds to the
    // stored start would give 11:00 instead of 10:00 after the change, so the check has to work
    // with local times of day.
    setTimes(QTime(11, 0), QTime(11, 30));
    EXPECT_TRUE(add().contains(QStringLiteral("(1)")));
    setTimes(QTime(11, 0, 1), QTime(11, 30));
    EXPECT_EQ(add(), QString());
}

TEST_F(EditFragmentTimeDialogTest, AShortRangeEnablesOnlyItsWeekdays)
{
    setDates(QDate(2026, 3, 4), QDate(2026, 3, 6)); // Wednesday to Friday
    // The days in range matter only once the switch is on.
    EXPECT_EQ(enabledBoxes(), std::vector<bool>(7, false)) << "the week switch is off";
    weekSwitch()->click();
    EXPECT_EQ(enabledBoxes(), (std::vector<bool>{false, false, true, true, true, false, false}));
    // 4 to 10 March is seven days, so each weekday occurs once and all boxes open up.
    find<QDateEdit>("dateEdit_end")->setDate(QDate(2026, 3, 10));
    EXPECT_EQ(enabledBoxes(), std::vector<bool>(7, true));
    weekSwitch()->click();
    EXPECT_EQ(enabledBoxes(), std::vector<bool>(7, false));
}

TEST_F(EditFragmentTimeDialogTest, TheWeekColumnNamesTheDaysUnderAnEmptyLine)
{
    setDates(QDate(2026, 3, 2), QDate(2026, 3, 31));
    setTimes(QTime(8, 0), QTime(9, 0));
    setWeekdays({0, 2, 4});
    ASSERT_EQ(add(), QString());
    // Other hours and another weekday keep the second task clear of the first.
    setTimes(QTime(10, 0), QTime(11, 0));
    setWeekdays({1});
    ASSERT_EQ(add(), QString());
    EXPECT_EQ(cell(0, 3), QStringLiteral("\nMon, Wed, Fri"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("\nTue"));
    // Boxes 0, 2 and 4 end up in flags 1, 3 and 5.
    EXPECT_EQ(list.tasks[0].weekdayflag, (Days{false, true, false, true, false, true, false}));
    EXPECT_EQ(cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(table()->rowHeight(1), 40);
}

TEST_F(EditFragmentTimeDialogTest, DeletingTheSecondOfThreeRenumbersTableAndRecords)
{
    const QDate day(2026, 4, 1);
    list = listOf({task(0, day, day, QTime(8, 0), QTime(9, 0)), task(1, day, day, QTime(10, 0), QTime(11, 0)),
                   task(2, day, day, QTime(12, 0), QTime(13, 0))});
    dialog.setTaskList(&list);
    // A copy taken before the deletion, to show that the record left in second place is the old
    // third one.
    const timingtask_data third = list.tasks[2];

    table()->selectRow(1);
    answers.choiceAnswers.enqueue(1); // Cancel
    find<QPushButton>("pBtn_delete")->click();
    EXPECT_EQ(list.task_sum, 3);

    // Cancelling left the row selected, so the second press still refers to the middle task. Its
    // successor moves up and takes number 1, shown as 2.
    answers.choiceAnswers.enqueue(0);
    find<QPushButton>("pBtn_delete")->click();
    EXPECT_EQ(answers.shown.last().title, QStringLiteral("Delete Task"));
    ASSERT_EQ(table()->rowCount(), 2);
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("12:00:00\n13:00:00"));
    ASSERT_EQ(list.task_sum, 2);
    ASSERT_EQ(list.tasks.size(), 2u);
    EXPECT_EQ(list.tasks[0].tasknum, 0);
    EXPECT_EQ(list.tasks[1].tasknum, 1);
    EXPECT_EQ(list.tasks[1].starttime, third.starttime);
}

TEST_F(EditFragmentTimeDialogTest, ClearEmptiesTheListAndLeavesItInvalid)
{
    const QDate day(2026, 4, 1);
    list = listOf({task(0, day, day, QTime(8, 0), QTime(9, 0))});
    dialog.setTaskList(&list);
    auto* clear = find<QPushButton>("pBtn_clear");
    EXPECT_TRUE(clear->isEnabled());
    // The cancelled round must leave the list as it was; only the confirmed one empties it and
    // drops the valid flag.
    answers.choiceAnswers.enqueue(1);
    clear->click();
    EXPECT_EQ(list.task_sum, 1);

    answers.choiceAnswers.enqueue(0);
    clear->click();
    EXPECT_EQ(answers.shown.last().title, QStringLiteral("Clear Task"));
    EXPECT_EQ(table()->rowCount(), 0);
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_FALSE(list.vaild_flag);
    EXPECT_EQ(list.task_sum, 0);
    EXPECT_TRUE(list.tasks.empty());
}

TEST_F(EditFragmentTimeDialogTest, ClickingARowLoadsItsTaskIntoTheFieldsButChangesNoTask)
{
    constexpr Days weekend{true, false, false, false, false, false, true};
    list = listOf({task(0, QDate(2026, 5, 2), QDate(2026, 5, 31), QTime(7, 15), QTime(8, 45), &weekend),
                   task(1, QDate(2026, 6, 1), QDate(2026, 6, 3), QTime(20, 0), QTime(21, 0))});
    dialog.setTaskList(&list);
    // Loading a row sets the same fields a user edits, with the same reactions between them. The
    // copy proves that none of this reaches the records.
    const timingtask_list before = list;

    // The signal is emitted directly, once for a time cell and once for a number cell, since the
    // clicked item only has to name its row.
    emit table()->itemClicked(table()->item(0, 2));
    EXPECT_EQ(find<QDateEdit>("dateEdit_start")->date(), QDate(2026, 5, 2));
    EXPECT_EQ(find<QDateEdit>("dateEdit_end")->date(), QDate(2026, 5, 31));
    EXPECT_EQ(find<QTimeEdit>("pEdit_statrTime")->time(), QTime(7, 15));
    EXPECT_EQ(find<QTimeEdit>("pEdit_endTime")->time(), QTime(8, 45));
    EXPECT_EQ(weekSwitch()->status(), 1);
    // May 2 to 31 contains each weekday, so all boxes are enabled, though only boxes 5 and 6 are
    // checked for the weekend.
    EXPECT_EQ(enabledBoxes(), std::vector<bool>(7, true));
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(box(day)->isChecked(), day >= 5) << kBoxes[day];

    // This task is not weekly, so loading it must turn the switch off again and disable the boxes.
    emit table()->itemClicked(table()->item(1, 0));
    EXPECT_EQ(find<QTimeEdit>("pEdit_statrTime")->time(), QTime(20, 0));
    EXPECT_EQ(weekSwitch()->status(), 0);
    EXPECT_EQ(enabledBoxes(), std::vector<bool>(7, false));
    EXPECT_EQ(list, before);
}

// A record whose time cannot be converted gets no row, so table rows and list positions drift
// apart: row 0 shows tasks[1]. Adding and deleting must therefore find the record itself and not
// use the row as an index.
TEST_F(EditFragmentTimeDialogTest, ARecordWithoutARowIsNeitherOverwrittenNorDeletedInAnotherOnesPlace)
{
    const QDate day(2026, 4, 1);
    timingtask_data unshown = task(0, day, day, QTime(8, 0), QTime(9, 0));
    unshown.starttime = std::numeric_limits<int64_t>::max(); // no local time
    const timingtask_data shown = task(1, day, day, QTime(10, 0), QTime(11, 0));
    list = listOf({unshown, shown});
    dialog.setTaskList(&list);
    ASSERT_EQ(table()->rowCount(), 1);

    setDates(day, day);
    setTimes(QTime(12, 0), QTime(13, 0));
    ASSERT_EQ(add(), QString());
    ASSERT_EQ(list.task_sum, 3);
    EXPECT_EQ(list.tasks[0], unshown);
    EXPECT_EQ(list.tasks[1], shown);
    // The new task takes the next number in the list, 2, although only one row was shown before
    // it.
    EXPECT_EQ(list.tasks[2].tasknum, 2);
    EXPECT_EQ(localTaskDateTime(list.tasks[2].starttime), QDateTime(day, QTime(12, 0)));

    // Row 0 is the 10:00 task at list position 1. Using the row as a position would delete the
    // undisplayed record instead.
    table()->selectRow(0);
    answers.choiceAnswers.enqueue(0);
    find<QPushButton>("pBtn_delete")->click();
    ASSERT_EQ(list.task_sum, 2);
    EXPECT_EQ(list.tasks[0].starttime, unshown.starttime);
    EXPECT_EQ(localTaskDateTime(list.tasks[1].starttime), QDateTime(day, QTime(12, 0)));
    // Numbers are closed up after the deletion, so the 12:00 task goes from 2 to 1 and the record
    // without a row keeps its place.
    EXPECT_EQ(list.tasks[1].tasknum, 1);
    ASSERT_EQ(table()->rowCount(), 1);
    EXPECT_EQ(cell(0, 2), QStringLiteral("12:00:00\n13:00:00"));
}

TEST_F(EditFragmentTimeDialogTest, EveryRecordIsListedArmedOrNot)
{
    const QDate day(2026, 4, 1);
    timingtask_data idle = task(1, day, day, QTime(10, 0), QTime(11, 0));
    idle.current_status = false;
    list = listOf({task(0, day, day, QTime(8, 0), QTime(9, 0)), idle});
    // The vector now holds three records while task_sum says two. The table follows task_sum, so
    // the third is left out and the unarmed second is listed.
    list.tasks.push_back(task(2, day, day, QTime(12, 0), QTime(13, 0))); // beyond task_sum
    dialog.setTaskList(&list);
    EXPECT_EQ(table()->rowCount(), 2);
}

TEST_F(EditFragmentTimeDialogTest, ALanguageChangeTitlesTheTableAnew)
{
    MarkingTranslator translator("EditFragmentTimeDialog");
    QApplication::installTranslator(&translator);
    // QApplication posts the language change to its windows, so it has to be delivered before the
    // titles are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QStringList titles;
    for (int column = 0; column < table()->columnCount(); ++column)
        titles << table()->horizontalHeaderItem(column)->text();
    // The titles were collected first, because removing the translator sends the header back to
    // its plain text, as the last check confirms.
    QApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(titles, (QStringList{"~No.", "~Date", "~Time", "~Week"}));
    EXPECT_EQ(table()->horizontalHeaderItem(0)->text(), QStringLiteral("No."));
}

} // namespace
