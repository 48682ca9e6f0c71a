/*
 * Drives the window that lists timed commands, together with the editor and curve dialogs it
 * opens, against a real CommandTimer. A plain command is one task and one row; a brightness
 * command is a group of tasks, one per point of its curve, that shares a single row. Tests change
 * the timer directly and refresh the table, or script the dialogs and let the window do the work,
 * then compare the timer's tasks with the table's cells. Message boxes are answered from a queue
 * in RecordingDialogs, while the editors run as real modal dialogs answered from a callback.
 */
#include "ModalAnswer.h"
#include "CommandEditDialog.h"
#include "LocalTaskTime.h"
#include "MarkingTranslator.h"
#include "RecordingDialogs.h"
#include "SwitchButton.h"
#include "TimedCommandTestCase.h"
#include "TimingCommandWidget.h"
#include "TimingTaskMetaType.h"
#include "playback/DisplayDevice.h"
#include "system/CommandTimer.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

using dialogs::RecordingDialogs;

class AllTasks : public IElement<TimingTask> {
public:
    bool visit(TimingTask* task) override
    {
        tasks.push_back(task);
        // Returning false lets forEach() go on to the next task, so the list ends up holding every
        // task in the timer's order.
        return false;
    }
    std::vector<timingtask_data*> tasks;
};

struct Point {
    QTime time;
    int brightness;
};

// Holds one list window wired to its own timer and scripted message boxes, with helpers that build
// tasks, run the editor and read the table.
class TimingCommandWidgetTest : public TimedCommandTestCase {
protected:
    TimingCommandWidgetTest()
    {
        list.setDialogs(dialogs);
        list.setCommandTimer(&timer);
    }

    std::vector<timingtask_data*> tasks()
    {
        AllTasks all;
        timer.forEach(all);
        return all.tasks;
    }
    QTableWidget* table() { return child<QTableWidget>(&list, "tableWidget"); }
    QString cell(int row, int column) { return table()->item(row, column)->text(); }
    // A row keeps a pointer to its task in the first column's item. For a brightness row that is
    // the first member of the group, which stands for the whole group.
    timingtask_data* rowRecord(int row) { return table()->item(row, 0)->data(Qt::UserRole + 1).value<timingtask_data*>(); }
    QToolButton* button(const char* name) { return child<QToolButton>(&list, name); }

    timingtask_data* addCommand(int kind, const QTime& time = QTime(8, 30, 0))
    {
        timingtask_data* record = timer.newTask();
        record->extend_data.endMode = kind;
        // The command runs from today to the same time a week later, on all weekdays. The flags
        // for limiting dates or weekdays are left as newTask() sets them, so a test turns them on
        // where it needs them.
        record->starttime = localTaskSeconds(day, time);
        record->endtime = localTaskSeconds(day.addDays(7), time);
        record->weekdayflag.fill(true);
        return record;
    }
    timingtask_data* addBrightness(const std::vector<Point>& points)
    {
        std::vector<timingtask_data*> members;
        // The timer creates one task per point and fills members in the order of the points. Each
        // member then gets kind 9 along with its own brightness and time.
        timer.newTaskGroup(members, nullptr, static_cast<int>(points.size()));
        for (size_t i = 0; i < points.size(); ++i) {
            members[i]->extend_data.endMode = 9;
            members[i]->extend_data.brightValue = points[i].brightness;
            members[i]->starttime = localTaskSeconds(day, points[i].time);
            members[i]->endtime = localTaskSeconds(day.addDays(7), points[i].time);
        }
        return members.front();
    }

    // Runs the editor from the list on row (a new command when row is -1), answering it with edit.
    void runEditor(int row, std::function<void(CommandEditDialog*)> edit)
    {
        // The answer has to be registered before the editor opens, because the calls below return
        // only after the modal dialog has closed.
        answerNextModal<CommandEditDialog>(std::move(edit));
        if (row < 0) {
            list.slotNewCmdTask();
            return;
        }
        // The edit button works on the selected row, so the selection comes first.
        table()->selectRow(row);
        button("pBtn_edit")->click();
    }
    static void chooseKind(CommandEditDialog* editor, int index)
    {
        auto* combo = editor->findChild<QComboBox*>(QStringLiteral("comboBox_cmd"));
        combo->setCurrentIndex(index);
        // Setting the index from code does not emit activated, which Qt reserves for a choice by
        // the user, so it is emitted by hand.
        emit combo->activated(index);
    }
    static void clickOk(QWidget* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("pBtn_ok"))->click(); }

    // The group's members must carry the points in order, on the list's day, one group.
    void expectGroup(const std::vector<timingtask_data*>& members, const std::vector<Point>& points, int kind = 9)
    {
        // Stops before the loop when the sizes differ, since members would otherwise be indexed
        // past its end.
        ASSERT_EQ(members.size(), points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(members[i]->extend_data.endMode, kind);
            // Members of one group share seqenceId, and seqence counts them from 0 in the order of
            // the points.
            EXPECT_EQ(members[i]->seqenceId, members[0]->seqenceId);
            EXPECT_EQ(members[i]->seqence, static_cast<int>(i));
            EXPECT_EQ(members[i]->extend_data.brightValue, points[i].brightness);
            EXPECT_TRUE(members[i]->extend_data.proFilePath.isEmpty());
            EXPECT_EQ(localTaskDateTime(members[i]->starttime).time(), points[i].time);
        }
    }

    // The order of these members matters: the timer takes screens, and the list works on timer and
    // dialogs. Members are destroyed in reverse, so the list goes first, while what it was given
    // still exists.
    ElementManager<DisplayDevice> screens;
    CommandTimer timer{screens};
    RecordingDialogs dialogs;
    TimingCommandWidget list;
    // Read once per test, so that the tasks built and the dates expected come from the same day.
    const QDate day = QDate::currentDate();
    const std::vector<Point> defaultPoints{
        {QTime(6, 0, 0), 60}, {QTime(12, 0, 0), 80}, {QTime(18, 0, 0), 60}, {QTime(22, 0, 0), 40}};
};

TEST_F(TimingCommandWidgetTest, WindowIsFixedModalAndItsButtonsCarryIcons)
{
    EXPECT_EQ(list.size(), QSize(621, 353));
    EXPECT_EQ(list.minimumSize(), list.maximumSize());
    EXPECT_EQ(list.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(list.windowTitle(), QStringLiteral("TimingCommandWidget"));
    for (const char* name : {"pBtn_add", "pBtn_edit", "pBtn_delete", "pBtn_clear"}) {
        EXPECT_TRUE(button(name)->isEnabled()) << name;
        EXPECT_FALSE(button(name)->icon().pixmap(20).isNull()) << name;
    }
    addBrightness(defaultPoints);
    // The group was added to the timer behind the window's back, so the table needs a refresh to
    // show it.
    list.slotRefershTableTree();
    list.show();
    list.grab().save(QStringLiteral("timing-command-list.png"));
    list.hide();
}

TEST_F(TimingCommandWidgetTest, NewBrightnessCommandIsOneRowOverAGroupOfItsPoints)
{
    // Only the kind is chosen, so the group must carry the curve the editor offers by default,
    // which equals defaultPoints.
    runEditor(-1, [](CommandEditDialog* editor) {
        chooseKind(editor, 3);
        clickOk(editor);
    });

    const std::vector<timingtask_data*> all = tasks();
    expectGroup(all, defaultPoints);
    for (const timingtask_data* member : all) {
        EXPECT_TRUE(member->current_status);
        EXPECT_EQ(localTaskDateTime(member->starttime).date(), day);
    }
    ASSERT_EQ(table()->rowCount(), 1);
    // A brightness row is 20 pixels high per point, here 4 * 20 = 80; a plain command's row is 40.
    EXPECT_EQ(table()->rowHeight(0), 80);
    EXPECT_EQ(rowRecord(0), all.front());
    EXPECT_EQ(cell(0, 1), QStringLiteral("Set Brightness"));
    // Points are listed one per line with no leading zero on the hour, unlike the "08:30:00" form
    // of a plain command.
    EXPECT_EQ(cell(0, 2), QStringLiteral("6:00:00\n12:00:00\n18:00:00\n22:00:00"));
    EXPECT_EQ(cell(0, 5), QStringLiteral("60\n80\n60\n40"));

    list.slotRefershTableTree();
    ASSERT_EQ(table()->rowCount(), 1) << "a refresh shows the group as one row too";
    EXPECT_EQ(cell(0, 2), QStringLiteral("6:00:00\n12:00:00\n18:00:00\n22:00:00"));
}

TEST_F(TimingCommandWidgetTest, NewSingleCommandAndCancelledEditor)
{
    // A rejected editor must leave neither a task in the timer nor a row in the table.
    runEditor(-1, [](CommandEditDialog* editor) { editor->reject(); });
    EXPECT_TRUE(tasks().empty());
    EXPECT_EQ(table()->rowCount(), 0);

    runEditor(-1, [](CommandEditDialog* editor) {
        chooseKind(editor, 1);
        editor->findChild<QTimeEdit*>(QStringLiteral("pEdit_statrTime"))->setTime(QTime(23, 5, 0));
        clickOk(editor);
    });
    const std::vector<timingtask_data*> all = tasks();
    ASSERT_EQ(all.size(), 1u);
    // Item 1 of the kind box stands for kind 7; the brightness test above shows the same kind of
    // step, from item 3 to kind 9.
    EXPECT_EQ(all[0]->extend_data.endMode, 7);
    EXPECT_TRUE(all[0]->current_status);
    EXPECT_EQ(all[0]->weekdayflag, (std::array<bool, 7>{true, true, true, true, true, true, true}));
    EXPECT_EQ(table()->rowHeight(0), 40);
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("23:05:00"));
    EXPECT_EQ(cell(0, 3), QStringLiteral("Every Day"));
    EXPECT_EQ(cell(0, 4), QStringLiteral("1234567"));
}

TEST_F(TimingCommandWidgetTest, RowsShowKindWeekdaysDatesAndValue)
{
    timingtask_data* plain = addCommand(6);
    timingtask_data* oddDays = addCommand(7);
    oddDays->weeklylimited = true;
    // Slot 0 is Sunday, so the set slots 1, 3 and 5 show as "135" in the weekday column.
    oddDays->weekdayflag = {false, true, false, true, false, true, false}; // Monday, Wednesday, Friday
    timingtask_data* noDays = addCommand(8);
    noDays->weeklylimited = true;
    // Weekday limiting with no day set is a valid state and shows an empty cell, not "1234567".
    noDays->weekdayflag.fill(false);
    noDays->extend_data.proFilePath = QStringLiteral("/srv/a.kvpro");
    // Kind 42 is not one the list has a text for; the row still appears, with an empty command
    // cell.
    timingtask_data* dated = addCommand(42, QTime(7, 5, 9));
    dated->datelimited = true;
    timer.setValide(1);
    list.slotRefershTableTree();

    struct Row {
        timingtask_data* record;
        const char* command;
        const char* time;
        const char* dates;
        const char* week;
        const char* value;
    };
    const QString datesText = day.toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char('\n') +
                              day.addDays(7).toString(QStringLiteral("yyyy/MM/dd"));
    // A null in the dates column stands for the two-line date range, which depends on today and so
    // cannot be a literal.
    const Row rows[] = {
        {plain, "Power On LED", "08:30:00", "Every Day", "1234567", ""},
        {oddDays, "Power Off LED", "08:30:00", "Every Day", "135", ""},
        {noDays, "Play Program", "08:30:00", "Every Day", "", "/srv/a.kvpro"},
        {dated, "", "07:05:09", nullptr, "1234567", ""},
    };
    ASSERT_EQ(table()->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const Row& r = rows[row];
        EXPECT_EQ(rowRecord(row), r.record);
        EXPECT_EQ(cell(row, 0), QString::number(row + 1));
        EXPECT_EQ(cell(row, 1), QLatin1String(r.command));
        EXPECT_EQ(cell(row, 2), QLatin1String(r.time));
        EXPECT_EQ(cell(row, 3), r.dates ? QString::fromLatin1(r.dates) : datesText);
        EXPECT_EQ(cell(row, 4), QLatin1String(r.week));
        EXPECT_EQ(cell(row, 5), QLatin1String(r.value));
        EXPECT_EQ(table()->rowHeight(row), 40);
        EXPECT_EQ(table()->item(row, 3)->textAlignment(), Qt::AlignCenter);
    }
    EXPECT_EQ(list.findChild<SwitchButton*>()->status(), 1);
}

TEST_F(TimingCommandWidgetTest, DeleteTakesAWholeGroupAndClearEmptiesTheTimer)
{
    addCommand(6);
    addBrightness(defaultPoints);
    timingtask_data* last = addCommand(7);
    list.slotRefershTableTree();

    table()->selectRow(1);
    // The queue holds no answer, which counts as cancelling, so all 1 + 4 + 1 = 6 tasks remain.
    list.slotDeleteCmdTask(); // no answer: cancelled
    EXPECT_EQ(tasks().size(), 6u);

    // Answer 0 is the first button, "Ok". Deleting the one brightness row then takes its four
    // tasks, 6 - 4 = 2, and the row after it is renumbered from 3 to 2.
    dialogs.choiceAnswers.enqueue(0);
    list.slotDeleteCmdTask();
    EXPECT_EQ(dialogs.shown.last().title, QStringLiteral("Delete Item"));
    EXPECT_EQ(dialogs.shown.last().buttons, (QStringList{"Ok", "Cancel"}));
    EXPECT_EQ(tasks().size(), 2u);
    ASSERT_EQ(table()->rowCount(), 2);
    EXPECT_EQ(cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(rowRecord(1), last);

    list.slotClearCmdTask(); // cancelled
    EXPECT_EQ(table()->rowCount(), 2);
    dialogs.choiceAnswers.enqueue(0);
    list.slotClearCmdTask();
    EXPECT_EQ(dialogs.shown.last().text, QStringLiteral("Do you want to clear all the task?"));
    EXPECT_TRUE(tasks().empty());
    EXPECT_EQ(table()->rowCount(), 0);
    // With no rows left there is nothing to edit, delete or clear, so only adding stays enabled.
    EXPECT_FALSE(button("pBtn_edit")->isEnabled());
    EXPECT_FALSE(button("pBtn_delete")->isEnabled());
    EXPECT_FALSE(button("pBtn_clear")->isEnabled());
    EXPECT_TRUE(button("pBtn_add")->isEnabled());
}

TEST_F(TimingCommandWidgetTest, ClosingSetsTheEnableFlagAndArmsEveryListedTask)
{
    struct Case {
        const char* name;
        int valideBefore;
        int answer; // -1: closed without a button
        bool closed;
        int valideAfter;
        bool asked;
    };
    // Answers count the buttons from 0: Yes turns the timer on, No leaves it off, and both let the
    // window close. Cancel, or closing the box, keeps the window open. With the timer already on
    // no question is asked.
    const Case cases[] = {
        {"switch_on", 1, 0, true, 1, false},
        {"off_yes", 0, 0, true, 1, true},
        {"off_no", 0, 1, true, 0, true},
        {"off_cancel", 0, 2, false, 0, true},
        {"off_box_closed", 0, -1, false, 0, true},
    };
    addCommand(6);
    addBrightness(defaultPoints);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every task starts disarmed, so a true status after closing can only come from this
        // round.
        for (timingtask_data* task : tasks())
            task->current_status = false;
        timer.setValide(c.valideBefore);
        list.slotRefershTableTree();
        dialogs.shown.clear();
        // An answer is queued even where no question is expected. It is then cleared below, or it
        // would answer the question of the next case.
        dialogs.choiceAnswers.enqueue(c.answer);
        EXPECT_EQ(list.close(), c.closed);
        if (!c.asked)
            dialogs.choiceAnswers.clear();
        EXPECT_EQ(!dialogs.shown.isEmpty(), c.asked);
        if (c.asked) {
            EXPECT_EQ(dialogs.shown[0].buttons, (QStringList{"Yes", "No", "Cancel"}));
        }
        EXPECT_EQ(timer.isValide(), c.valideAfter);
        // Tasks are armed whenever the window really closes, also after No, where the timer itself
        // stays off; a refused close leaves them disarmed.
        for (timingtask_data* task : tasks())
            EXPECT_EQ(task->current_status, c.closed);
    }
}

TEST_F(TimingCommandWidgetTest, LanguageChangeRenamesKindsAndEveryDayOnly)
{
    addCommand(6);
    timingtask_data* dated = addCommand(8);
    dated->datelimited = true;
    list.slotRefershTableTree();
    // Kept to show that a date range, unlike "Every Day", is left alone by the language change.
    const QString dates = cell(1, 3);

    MarkingTranslator translator("TimingCommandWidget");
    QApplication::installTranslator(&translator);
    // Installing a translator only posts the language change to the windows, so the posted events
    // are delivered here before the cells are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(cell(0, 1), QStringLiteral("~Power On LED"));
    EXPECT_EQ(cell(0, 3), QStringLiteral("~Every Day"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("~Play Program"));
    EXPECT_EQ(cell(1, 3), dates);
    EXPECT_EQ(cell(0, 2), QStringLiteral("08:30:00"));
    EXPECT_EQ(cell(0, 4), QStringLiteral("1234567"));
    EXPECT_EQ(table()->horizontalHeaderItem(1)->text(), QStringLiteral("~Command"));
    // Removing the translator posts another change, after which the source texts must return
    // without the mark.
    QApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(cell(0, 1), QStringLiteral("Power On LED"));
}

TEST_F(TimingCommandWidgetTest, EditingABrightnessCurveRebuildsTheGroupInPlace)
{
    addCommand(6);
    addBrightness(defaultPoints);
    timingtask_data* last = addCommand(7);
    list.slotRefershTableTree();

    runEditor(1, [](CommandEditDialog* editor) {
        // The curve dialog opens from inside the editor, so its answer is registered within the
        // editor's answer, before the click that opens it.
        answerNextModal<BrightCurveDialog>([](BrightCurveDialog* curve) {
            auto* rows = curve->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
            // Row 3 moves from 22:00 to 5:00 but stays in place for now, so row 1 is still 12:00
            // when it is deleted. Sorting comes later and gives 5:00, 6:00, 18:00.
            setCurveRow(rows, 3, QTime(5, 0, 0), 20);
            rows->selectRow(1);
            curve->findChild<QPushButton*>(QStringLiteral("pBtn_delete"))->click();
            clickOk(curve);
        });
        editor->findChild<QPushButton*>(QStringLiteral("pBtn_editBright"))->click();
        clickOk(editor);
    });

    const std::vector<timingtask_data*> all = tasks();
    ASSERT_EQ(all.size(), 5u);
    // The rebuilt group has new tasks behind the other commands in the timer, while its row keeps
    // its old place in the table. The two orders therefore differ here.
    EXPECT_EQ(all[1], last);
    const std::vector<timingtask_data*> group(all.begin() + 2, all.end());
    const std::vector<Point> edited{{QTime(5, 0, 0), 20}, {QTime(6, 0, 0), 60}, {QTime(18, 0, 0), 60}};
    ASSERT_EQ(table()->rowCount(), 3);
    EXPECT_EQ(cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(table()->rowHeight(1), 60);
    EXPECT_EQ(cell(1, 2), QStringLiteral("5:00:00\n6:00:00\n18:00:00"));
    EXPECT_EQ(cell(1, 5), QStringLiteral("20\n60\n60"));
    // The row must point at the new group's first member, because the tasks it showed before have
    // been replaced.
    EXPECT_EQ(rowRecord(1), group.front());
    expectGroup(group, edited);
    EXPECT_EQ(rowRecord(2), last);
}

TEST_F(TimingCommandWidgetTest, ChangingKindToOrFromBrightnessLeavesCleanRecords)
{
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("evening.kvpro"));
    // Creates an empty file under this name; the temporary QFile closes it again at the end of the
    // statement.
    QFile(program).open(QIODevice::WriteOnly);

    const std::vector<Point> firstGroup{{QTime(7, 0, 0), 55}, {QTime(19, 0, 0), 35}};
    struct Case {
        const char* name;
        bool fromBrightness;
        int newKindIndex;
        int kind;
        const char* value;
        int height;
    };
    // The cases share one list window and its editor, so their order is part of the test.
    const Case cases[] = {
        {"brightness_to_play_program", true, 2, 8, "file", 40},
        {"brightness_to_power_off", true, 1, 7, "", 40},
        // A new curve starts from the one the editor last showed: the group of the first case.
        {"power_on_to_brightness", false, 3, 9, "55\n35", 40},
    };
    // Each round confirms a clear first, so that it starts with the one command it adds.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.choiceAnswers.enqueue(0);
        list.slotClearCmdTask();
        // The plain command carries a brightness of 33 on purpose: it must not find its way into
        // the new curve, which is expected to read 55 and 35.
        if (c.fromBrightness)
            addBrightness(firstGroup);
        else
            addCommand(6)->extend_data.brightValue = 33;
        list.slotRefershTableTree();

        runEditor(0, [&c, &program](CommandEditDialog* editor) {
            chooseKind(editor, c.newKindIndex);
            // The program path is filled in for all kinds, though only kind 8 may store it; the
            // others must end with an empty path.
            editor->findChild<QLineEdit*>(QStringLiteral("lineEdit_execFile"))->setText(program);
            clickOk(editor);
        });

        const std::vector<timingtask_data*> all = tasks();
        ASSERT_EQ(table()->rowCount(), 1);
        EXPECT_EQ(rowRecord(0), all.front());
        EXPECT_EQ(table()->rowHeight(0), c.height);
        // The word "file" stands for the program's path, which is known only once the temporary
        // folder exists.
        const QString value = QLatin1String(c.value) == QLatin1String("file") ? program : QLatin1String(c.value);
        EXPECT_EQ(cell(0, 5), value);
        if (c.kind == 9) {
            expectGroup(all, firstGroup);
            // A group has one task per point, so the checks for a single task below do not apply
            // to it.
            continue;
        }
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0]->extend_data.endMode, c.kind);
        // Leaving brightness takes the group down to one task, which must not keep the old 55 or
        // the curve.
        EXPECT_EQ(all[0]->extend_data.brightValue, 0);
        EXPECT_EQ(all[0]->extend_data.proFilePath, c.kind == 8 ? program : QString());
        // The single task keeps the time of the group's first point, 7:00.
        EXPECT_EQ(localTaskDateTime(all[0]->starttime).time(), QTime(7, 0, 0));
    }
}

TEST_F(TimingCommandWidgetTest, EmptiedCurveRemovesTheCommandAndItsRow)
{
    addBrightness(defaultPoints);
    timingtask_data* other = addCommand(6);
    list.slotRefershTableTree();

    runEditor(0, [](CommandEditDialog* editor) {
        answerNextModal<BrightCurveDialog>([](BrightCurveDialog* curve) {
            // Clearing the curve and confirming both dialogs leaves a brightness command without
            // points. Such a command cannot exist as a group, so the whole command goes instead of
            // an empty row staying behind.
            curve->findChild<QPushButton*>(QStringLiteral("pBtn_clear"))->click();
            clickOk(curve);
        });
        editor->findChild<QPushButton*>(QStringLiteral("pBtn_editBright"))->click();
        clickOk(editor);
    });

    EXPECT_EQ(tasks(), std::vector<timingtask_data*>{other});
    ASSERT_EQ(table()->rowCount(), 1);
    // The remaining command moves up to row 0 with its own task attached, and its number changes
    // from 2 to 1.
    EXPECT_EQ(rowRecord(0), other);
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
}

} // namespace
