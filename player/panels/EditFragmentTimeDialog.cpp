/*
 * Shows a list of play-time tasks in a table beside a form from which new tasks are added. Changes
 * go straight into the list given to setTaskList, so OK and Cancel only close the dialog and
 * neither undoes anything. Adding runs from the form through prepareTask, which checks and fills a
 * record, and findConflict, which compares it with the stored ones, to the list and then the
 * table. Records that cannot be formatted get no row, so a table row must be turned into a list
 * index with recordOfRow.
 */
#include "EditFragmentTimeDialog.h"

#include "LocalTaskTime.h"
#include "PlayTimeTaskRow.h"
#include "SwitchButton.h"
#include "TimingTaskMetaType.h"
#include "WeekdayBoxes.h"
#include "records/timingtask_list.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

const QDate kEarliestTaskDate(2016, 9, 8);
constexpr int kEndTimeLead = 5; // seconds from the start time to a moved end time

// The days a play-time task applies on: a date range, narrowed to weekdays when weekly.
struct PlayDays {
    QDate first;
    QDate last;
    const timingtask_data* weekly = nullptr; // the task whose weekday flags narrow the range

    // Tests the weekday only; the caller keeps day inside first and last. QDate counts Monday as 1
    // and Sunday as 7 while the boxes count from 0, hence the minus one before the box is mapped
    // to its flag.
    bool allows(const QDate& day) const
    {
        return !weekly || !weekly->weeklylimited || weekly->weekdayflag[weekdayFlagOfBox(day.dayOfWeek() - 1)];
    }
};

// Intersects the two ranges, then looks for a date that both weekday rules allow. For 1 to 20
// March and 10 to 31 March the shared range is 10 to 20 March, and only the 10th to the 16th are
// tried. An invalid date on either side counts as no shared day.
bool shareAPlayDay(const PlayDays& a, const PlayDays& b)
{
    const QDate from = std::max(a.first, b.first);
    const QDate to = std::min(a.last, b.last);
    if (!a.first.isValid() || !a.last.isValid() || !b.first.isValid() || !b.last.isValid() || from > to)
        return false;
    // Weekdays repeat after a week: the first seven shared dates tell.
    for (QDate day = from; day <= to && from.daysTo(day) < 7; day = day.addDays(1)) {
        if (a.allows(day) && b.allows(day))
            return true;
    }
    return false;
}

// Ranges that only touch overlap too.
bool playTimesOverlap(const timingtask_data& a, const timingtask_data& b)
{
    // Only the time of day is taken here, because a task repeats its time span on each day it
    // applies; the dates are compared in shareAPlayDay.
    const QTime aStart = localTaskDateTime(a.starttime).time();
    const QTime aEnd = localTaskDateTime(a.endtime).time();
    const QTime bStart = localTaskDateTime(b.starttime).time();
    const QTime bEnd = localTaskDateTime(b.endtime).time();
    // For 08:00 to 09:00 against 09:00 to 10:00 both tests hold, the second through equality, so
    // the two count as overlapping.
    return aStart <= bEnd && aEnd >= bStart;
}

QPushButton* formButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumHeight(23);
    return button;
}

template <typename Widget>
Widget* formWidget(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Two labelled fields, one above the other.
void layOutFieldPair(QWidget* box, QLabel* firstLabel, QWidget* first, QLabel* secondLabel, QWidget* second)
{
    auto* layout = new QGridLayout(box);
    layout->addWidget(firstLabel, 0, 0);
    layout->addWidget(first, 0, 1);
    layout->addWidget(secondLabel, 1, 0);
    layout->addWidget(second, 1, 1);
}

} // namespace

EditFragmentTimeDialog::EditFragmentTimeDialog(QWidget* parent, const IClock& clock)
    : QDialog(parent)
{
    buildForm();
    setTexts();
    setWindowIcon(QIcon(QStringLiteral(":/main_page/images/P7_Icon/logo_icon.png")));
    // Called by hand, like the two slots below, because no signal is connected yet.
    m_slotEnableDateSetting(1);
    const QDateTime now = localTaskDateTime(clock.calendarSeconds());
    dateEdit_start->setDate(now.date());
    dateEdit_end->setDate(now.date());
    pEdit_statrTime->setTime(now.time());
    // prepareTask refuses a start that is not before the end, so the fields begin apart: 10:00:00
    // is paired with 10:00:05.
    pEdit_endTime->setTime(now.time().addSecs(kEndTimeLead));
    m_slotEnableWeekdaySetting(0);
    m_slotSelectedItemChanged();
    // Connected last, so that filling the fields above does not run the slots on a half-prepared
    // form.
    makeConnections();
}

EditFragmentTimeDialog::~EditFragmentTimeDialog() = default;

void EditFragmentTimeDialog::buildForm()
{
    setObjectName(QStringLiteral("EditFragmentTimeDialog"));
    resize(723, 392);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildListBox());
    layout->addWidget(buildEditBox());
}

QGroupBox* EditFragmentTimeDialog::buildListBox()
{
    groupBox_list = formWidget<QGroupBox>(this, "groupBox_list");
    tableWidget = formWidget<QTableWidget>(groupBox_list, "tableWidget");
    setUpPlayTimeTaskTable(*tableWidget, "EditFragmentTimeDialog");
    pBtn_clear = formButton(groupBox_list, "pBtn_clear");
    pBtn_delete = formButton(groupBox_list, "pBtn_delete");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pBtn_clear);
    buttons->addWidget(pBtn_delete);
    auto* layout = new QVBoxLayout(groupBox_list);
    layout->addWidget(tableWidget);
    layout->addLayout(buttons);
    return groupBox_list;
}

QGroupBox* EditFragmentTimeDialog::buildEditBox()
{
    groupBox_edit = formWidget<QGroupBox>(this, "groupBox_edit");
    // As wide as its texts need; the list takes the rest.
    groupBox_edit->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);

    groupBox_setWeek = formWidget<QGroupBox>(groupBox_edit, "groupBox_setWeek");
    widget_switch_week = formWidget<QWidget>(groupBox_setWeek, "widget_switch_week");
    // The switch is placed in this widget without a layout, so the widget must reserve the
    // switch's size itself.
    widget_switch_week->setMinimumSize(50, 16);
    weekSwitch_ = new SwitchButton(widget_switch_week);
    weekSwitch_->setFixedSize(50, 16);
    weekSwitch_->show();
    weekdayBoxes_ = makeWeekdayBoxes(groupBox_setWeek);
    auto* weekLayout = new QGridLayout(groupBox_setWeek);
    weekLayout->addWidget(widget_switch_week, 0, 0);
    // Row 0 holds the switch and the boxes follow three to a row: box 4 goes to row 2, column 1,
    // and box 6 to row 3, column 0.
    for (int day = 0; day < kWeekdayBoxes; ++day)
        weekLayout->addWidget(weekdayBoxes_.at(day), 1 + day / 3, day % 3);

    groupBox_setTime = formWidget<QGroupBox>(groupBox_edit, "groupBox_setTime");
    label = formWidget<QLabel>(groupBox_setTime, "label");
    pEdit_statrTime = formWidget<QTimeEdit>(groupBox_setTime, "pEdit_statrTime");
    pEdit_statrTime->setMinimumWidth(96);
    label_2 = formWidget<QLabel>(groupBox_setTime, "label_2");
    pEdit_endTime = formWidget<QTimeEdit>(groupBox_setTime, "pEdit_endTime");
    for (QTimeEdit* edit : {pEdit_statrTime, pEdit_endTime})
        edit->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    layOutFieldPair(groupBox_setTime, label, pEdit_statrTime, label_2, pEdit_endTime);

    groupBox_setData = formWidget<QGroupBox>(groupBox_edit, "groupBox_setData");
    // The range always applies: its switch is kept on and out of sight.
    widget_switch_date = formWidget<QWidget>(groupBox_setData, "widget_switch_date");
    dateSwitch_ = new SwitchButton(widget_switch_date);
    dateSwitch_->setFixedSize(50, 16);
    dateSwitch_->setChecked(true);
    dateSwitch_->hide();
    label_sd = formWidget<QLabel>(groupBox_setData, "label_sd");
    dateEdit_start = formWidget<QDateEdit>(groupBox_setData, "dateEdit_start");
    label_ed = formWidget<QLabel>(groupBox_setData, "label_ed");
    dateEdit_end = formWidget<QDateEdit>(groupBox_setData, "dateEdit_end");
    for (QDateEdit* edit : {dateEdit_start, dateEdit_end}) {
        edit->setCalendarPopup(true);
        edit->setMinimumDate(kEarliestTaskDate);
    }
    layOutFieldPair(groupBox_setData, label_sd, dateEdit_start, label_ed, dateEdit_end);

    pBtnAddTask = formWidget<QPushButton>(groupBox_edit, "pBtnAddTask");
    pBtn_ok = formButton(groupBox_edit, "pBtn_ok");
    pBtn_cancel = formButton(groupBox_edit, "pBtn_cancel");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {pBtnAddTask, pBtn_ok, pBtn_cancel})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(groupBox_edit);
    layout->addWidget(groupBox_setWeek);
    layout->addWidget(groupBox_setTime);
    layout->addWidget(groupBox_setData);
    layout->addLayout(buttons);
    return groupBox_edit;
}

// Runs once after buildForm and again on each language change, so it may only set texts and must
// leave the entered values alone.
void EditFragmentTimeDialog::setTexts()
{
    setWindowTitle(tr("CustomEditDialog"));
    groupBox_list->setTitle(tr("Fragment Custom List"));
    setPlayTimeTaskTitles(*tableWidget, "EditFragmentTimeDialog");
    pBtn_clear->setText(tr("Clear"));
    pBtn_delete->setText(tr("Delete"));
    groupBox_edit->setTitle(tr("Custom Edit"));
    groupBox_setWeek->setTitle(tr("Weekday"));
    setWeekdayBoxTexts(weekdayBoxes_, "EditFragmentTimeDialog");
    groupBox_setTime->setTitle(tr("Time"));
    label->setText(tr("Start Time:"));
    label_2->setText(tr("End   Time:"));
    groupBox_setData->setTitle(tr("Date"));
    label_sd->setText(tr("Start Date:"));
    label_ed->setText(tr("End   Date:"));
    pBtnAddTask->setText(tr("Add"));
    pBtn_ok->setText(tr("OK"));
    pBtn_cancel->setText(tr("Cancel"));
}

void EditFragmentTimeDialog::makeConnections()
{
    connect(dateSwitch_, &SwitchButton::m_signalStatusChanged, this, &EditFragmentTimeDialog::m_slotEnableDateSetting);
    connect(weekSwitch_, &SwitchButton::m_signalStatusChanged, this,
            &EditFragmentTimeDialog::m_slotEnableWeekdaySetting);
    for (QDateEdit* edit : {dateEdit_start, dateEdit_end})
        connect(edit, &QDateEdit::dateChanged, this, &EditFragmentTimeDialog::slotDateChanged);
    for (QTimeEdit* edit : {pEdit_statrTime, pEdit_endTime})
        connect(edit, &QTimeEdit::timeChanged, this, &EditFragmentTimeDialog::slotTimeChanged);
    connect(pBtn_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(pBtn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pBtn_delete, &QPushButton::clicked, this, &EditFragmentTimeDialog::m_slotDeleteTask);
    connect(pBtn_clear, &QPushButton::clicked, this, &EditFragmentTimeDialog::m_slotClearTaskList);
    connect(pBtnAddTask, &QPushButton::clicked, this, &EditFragmentTimeDialog::m_slotAddNewTask);
    // Selection and click are handled apart: a changed selection only updates the buttons, while a
    // click loads the task into the form.
    connect(tableWidget, &QTableWidget::itemSelectionChanged, this,
            &EditFragmentTimeDialog::m_slotSelectedItemChanged);
    connect(tableWidget, &QTableWidget::itemClicked, this, &EditFragmentTimeDialog::slotTableItemClicked);
}

void EditFragmentTimeDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}

// Keeps the pointer and rebuilds the table from it. The list must stay valid while the dialog can
// still use it; null empties the table, and adding then does nothing.
void EditFragmentTimeDialog::setTaskList(timingtask_list* list)
{
    list_ = list;
    const QSignalBlocker blocker(tableWidget);
    tableWidget->setRowCount(0);
    // taskCount reads through list_, so the null case has to leave before the loop.
    if (!list_)
        return;
    for (int i = 0; i < taskCount(); ++i)
        appendTaskRow(list_->tasks[static_cast<size_t>(i)]);
}

// The stored count and the vector may disagree, so the smaller one wins and a negative count
// becomes 0: a task_sum of 5 with 3 records gives 3. Needs a list that is not null.
int EditFragmentTimeDialog::taskCount() const
{
    return static_cast<int>(std::min(static_cast<size_t>(std::max(list_->task_sum, 0)), list_->tasks.size()));
}

// Finds the list index behind a table row by counting only the records that can be formatted, and
// returns -1 if there is none. With records 0, 1 and 2 where 1 has no row, row 1 leads to record
// 2. This relies on rows standing in list order.
int EditFragmentTimeDialog::recordOfRow(int row) const
{
    for (int i = 0; i < taskCount(); ++i) {
        if (formatPlayTimeTask(list_->tasks[static_cast<size_t>(i)]) && row-- == 0)
            return i;
    }
    return -1;
}

void EditFragmentTimeDialog::appendTaskRow(const timingtask_data& task)
{
    const int row = appendPlayTimeTaskRow(*tableWidget, task);
    if (row < 0)
        return;
    // The first cell carries a copy of the record for slotTableItemClicked. Only its times and
    // weekday settings are read back, so renumbering after a deletion need not refresh it.
    tableWidget->item(row, 0)->setData(Qt::UserRole, QVariant::fromValue(task));
    // Adding a row does not change the selection, so m_slotSelectedItemChanged cannot be relied on
    // to enable the button.
    pBtn_clear->setEnabled(true);
}

void EditFragmentTimeDialog::refuse(const QString& title, const QString& text)
{
    dialogs_->information(this, title, text);
}

// The answer is the index of the chosen button, so only 0, the OK entry, counts as consent.
bool EditFragmentTimeDialog::confirmed(const QString& title, const QString& text)
{
    return dialogs_->choice(this, title, text, {tr("OK"), tr("Cancel")}) == 0;
}

void EditFragmentTimeDialog::m_slotAddNewTask()
{
    if (!list_)
        return;
    // Records that cannot be shown have no row but still count and stay where they are.
    const int stored = taskCount();
    if (stored >= kMaxTasks) {
        refuse(tr("Add error"), tr("The maximum of the timing task is %1, please amend!").arg(kMaxTasks));
        return;
    }
    timingtask_data task;
    // Task numbers count from 0 and equal the list index, so the number of stored tasks is the
    // next free one.
    task.tasknum = stored;
    if (!prepareTask(task))
        return;
    // findConflict gives a number counted from 1, which leaves 0 free to mean that there is no
    // conflict.
    if (const int conflict = findConflict(task)) {
        refuse(tr("Add Task Error"), tr("New task is conflict with the exist task (%1),\n please set again.")
                                         .arg(conflict));
        return;
    }
    task.current_status = true;
    list_->vaild_flag = true;
    const size_t n = static_cast<size_t>(task.tasknum);
    // The vector only grows here. If it holds more records than task_sum counts, the first
    // uncounted one is overwritten: with a count of 2 and 4 records, index 2 is replaced and the
    // count becomes 3.
    if (list_->tasks.size() < n + 1)
        list_->tasks.resize(n + 1);
    list_->tasks[n] = task;
    list_->task_sum = task.tasknum + 1;
    appendTaskRow(task);
}

// Fills the record from the form and returns false once the user has been told what is wrong. The
// list is not touched here, so a refused task leaves no trace; the record itself may be partly
// filled and must be dropped.
bool EditFragmentTimeDialog::prepareTask(timingtask_data& task)
{
    task.datelimited = dateSwitch_->status() != 0;
    task.weeklylimited = weekSwitch_->status() != 0;
    if (task.weeklylimited) {
        for (int day = 0; day < kWeekdayBoxes; ++day)
            task.weekdayflag[weekdayFlagOfBox(day)] = weekdayBoxes_.at(day)->isChecked();
        // A weekly task with no day ticked would apply on no date at all.
        if (std::none_of(task.weekdayflag.begin(), task.weekdayflag.end(), [](bool on) { return on; })) {
            refuse(tr("Add Task Error"), tr("Weekday is empty, please set again."));
            return false;
        }
    }
    // The texts read the reverse of the rule; they are the program's own words.
    if (pEdit_statrTime->time() >= pEdit_endTime->time()) {
        refuse(tr("Add Task Error"), tr("Start time must be greater than the end time,\n please set again."));
        return false;
    }
    if (task.datelimited && dateEdit_start->date() > dateEdit_end->date()) {
        refuse(tr("Add Task Error"), tr("Start date can't be less than the end date,\n please set again."));
        return false;
    }
    // Each value packs a date limit and a time of day together. For 1 to 5 March, 08:00 to 09:00,
    // the start is 1 March 08:00 and the end 5 March 09:00, yet it means one hour on each allowed
    // day, not one long span.
    task.starttime = localTaskSeconds(dateEdit_start->date(), pEdit_statrTime->time());
    task.endtime = localTaskSeconds(dateEdit_end->date(), pEdit_endTime->time());
    return true;
}

// Returns the number, counted from 1, of the lowest-numbered stored task that clashes with the new
// one, or 0. The new task's dates come from the form, so it must be called while the form still
// holds what prepareTask read.
int EditFragmentTimeDialog::findConflict(const timingtask_data& task) const
{
    const PlayDays newDays{dateEdit_start->date(), dateEdit_end->date(), &task};
    std::vector<const timingtask_data*> existing;
    for (size_t i = 0; i < static_cast<size_t>(taskCount()); ++i)
        existing.push_back(&list_->tasks[i]);
    // Pointers are sorted rather than records, so the list keeps its order, which recordOfRow
    // depends on.
    std::stable_sort(existing.begin(), existing.end(),
                     [](const timingtask_data* a, const timingtask_data* b) { return a->tasknum < b->tasknum; });
    for (const timingtask_data* other : existing) {
        const PlayDays days{localTaskDateTime(other->starttime).date(), localTaskDateTime(other->endtime).date(),
                            other};
        // Both conditions are needed: a Monday task at 08:00 to 09:00 and a Tuesday task at 08:30
        // to 09:30 overlap in time but share no day, so they may stand together.
        if (shareAPlayDay(days, newDays) && playTimesOverlap(task, *other))
            return other->tasknum + 1;
    }
    return 0;
}

void EditFragmentTimeDialog::m_slotDeleteTask()
{
    const QList<QTableWidgetItem*> selected = tableWidget->selectedItems();
    if (selected.isEmpty())
        return;
    if (confirmed(tr("Delete Task"), tr("Do you want to delete the selected task?")) && list_) {
        const int row = selected.first()->row();
        const int record = recordOfRow(row);
        // Without a matching record the list stays as it is and only the row goes.
        if (record >= 0) {
            list_->tasks.erase(list_->tasks.begin() + record);
            list_->task_sum = std::max(list_->task_sum - 1, 0);
        }
        tableWidget->removeRow(row);
        // The first column shows the row's position counted from 1, so the rows below the removed
        // one have to move up.
        for (int i = 0; i < tableWidget->rowCount(); ++i)
            tableWidget->item(i, 0)->setText(QString::number(i + 1));
        // Closes the gap in the numbers, since the next task added takes the count as its number.
        // After deleting 1 from 0, 1 and 2, the rest become 0 and 1, and the next is 2.
        for (int i = 0; i < taskCount(); ++i)
            list_->tasks[static_cast<size_t>(i)].tasknum = i;
    }
    m_slotSelectedItemChanged();
}

void EditFragmentTimeDialog::m_slotClearTaskList()
{
    if (!confirmed(tr("Clear Task"), tr("Do you want to clear the task list?")))
        return;
    // Resets the whole list, including records that have no row in the table.
    if (list_)
        *list_ = timingtask_list{};
    const QSignalBlocker blocker(tableWidget);
    tableWidget->setRowCount(0);
    // The table's signals are blocked, so the slot that normally updates this button does not run.
    pBtn_clear->setEnabled(false);
}

void EditFragmentTimeDialog::m_slotSelectedItemChanged()
{
    pBtn_delete->setEnabled(!tableWidget->selectedItems().isEmpty());
    pBtn_clear->setEnabled(tableWidget->rowCount() > 0);
}

// Loads the clicked task into the form, whichever column was hit. The form is not tied to that
// record afterwards: Add creates a new task and does not change the old one.
void EditFragmentTimeDialog::slotTableItemClicked(QTableWidgetItem* item)
{
    if (!item)
        return;
    const QTableWidgetItem* first = tableWidget->item(item->row(), 0);
    if (!first)
        return;
    const auto task = first->data(Qt::UserRole).value<timingtask_data>();
    const QDateTime start = localTaskDateTime(task.starttime);
    const QDateTime end = localTaskDateTime(task.endtime);
    // The start is set before the end because slotDateChanged lifts an end that lies before the
    // start. With 10 to 12 March shown and a task of 1 to 3 March, setting the end first would
    // turn it into the 10th. The times below follow the same order because of slotTimeChanged.
    dateEdit_start->setDate(start.date());
    dateEdit_end->setDate(end.date());
    pEdit_statrTime->setTime(start.time());
    pEdit_endTime->setTime(end.time());
    for (int day = 0; day < kWeekdayBoxes; ++day)
        weekdayBoxes_.at(day)->setChecked(task.weekdayflag[weekdayFlagOfBox(day)]);
    weekSwitch_->setChecked(task.weeklylimited);
    for (QCheckBox* box : std::as_const(weekdayBoxes_))
        box->setEnabled(task.weeklylimited);
}

void EditFragmentTimeDialog::m_slotEnableDateSetting(int on)
{
    // The list type is spelled out because the elements are date fields and labels, from which no
    // common pointer type would be deduced.
    for (QWidget* widget : std::initializer_list<QWidget*>{dateEdit_start, dateEdit_end, label_sd, label_ed})
        widget->setEnabled(on != 0);
}

void EditFragmentTimeDialog::m_slotEnableWeekdaySetting(int on)
{
    for (QCheckBox* box : std::as_const(weekdayBoxes_))
        box->setEnabled(on != 0);
    // Switching on has just enabled all seven boxes; slotDateChanged then narrows them to the
    // weekdays the date range contains.
    if (on && dateSwitch_->status())
        slotDateChanged();
}

void EditFragmentTimeDialog::slotDateChanged()
{
    // Setting the end date emits dateChanged and runs this slot again, nested, before the lines
    // below go on with the corrected range.
    if (dateEdit_end->date() < dateEdit_start->date())
        dateEdit_end->setDate(dateEdit_start->date());
    const bool weekly = weekSwitch_->status() != 0;
    // Both ends count, so a single date makes 1 and Friday to Sunday makes 3.
    const qint64 days = dateEdit_start->date().daysTo(dateEdit_end->date()) + 1;
    // A range of seven days or more contains each weekday, so all boxes are enabled at once. For a
    // shorter one they are all disabled first and the loop below enables those that occur: Friday
    // to Sunday enables boxes 4, 5 and 6.
    for (int day = 0; day < kWeekdayBoxes; ++day)
        weekdayBoxes_.at(day)->setEnabled(weekly && days >= kWeekdayBoxes);
    if (!weekly || days >= kWeekdayBoxes)
        return;
    for (QDate date = dateEdit_start->date(); date <= dateEdit_end->date(); date = date.addDays(1))
        weekdayBoxes_.at(date.dayOfWeek() - 1)->setEnabled(true);
}

// Runs for changes of either field but only ever moves the end: if both stand at 10:00:00, the end
// becomes 10:00:05.
void EditFragmentTimeDialog::slotTimeChanged()
{
    if (pEdit_statrTime->time() >= pEdit_endTime->time())
        pEdit_endTime->setTime(pEdit_statrTime->time().addSecs(kEndTimeLead));
}

#include "moc_EditFragmentTimeDialog.cpp"
