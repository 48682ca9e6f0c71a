/*
 * Turns the state of the editor's controls into power task records and keeps them in a list that
 * the table mirrors row for row. A new task goes from the controls through composeTask into the
 * list and then into the table; a delete takes the same index out of both and renumbers what is
 * left. That shared index is the rule to keep: a change to one side without the other makes later
 * deletes hit the wrong task. The Delete and Clear buttons are enabled according to the table's
 * selection and row count.
 */
#include "PowerCustomEditDialog.h"

#include "ConfiguratorWidgetResources.h"
#include "PopupDialog.h"
#include "PowerTaskRows.h"
#include "SwitchButton.h"
#include "checktime_str.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>

#include <cstring>

namespace {

constexpr int kEditorTimeColumnWidth = 85;
constexpr int kMaxDelaySeconds = 30;

// The card keeps a year as one byte counted from 2000: the dates it can hold.
const QDate kFirstCardDate(checktime_str::kYearBase, 1, 1);
// The last year whose offset still fits the byte: with a base of 2000 that is 2255, kept as 255.
const QDate kLastCardDate(checktime_str::kYearBase + 255, 12, 31);

// Year 2024 is stored as 24. The casts lose nothing as long as the date lies between the two card
// dates above, which the date edits enforce. The day of the week is Qt's, 1 for Monday to 7 for
// Sunday.
void storeDate(const QDate& date, uchar& day, uchar& month, uchar& year, uchar& dayOfWeek)
{
    day = uchar(date.day());
    month = uchar(date.month());
    year = uchar(date.year() - checktime_str::kYearBase);
    dayOfWeek = uchar(date.dayOfWeek());
}

// Folds the two switches into the one mode byte: both off means every day, both on means the
// chosen weekdays within the date range.
uchar modeOf(bool dates, bool weekdays)
{
    if (dates)
        return weekdays ? PowerTaskEntry::DateRangeAndWeekdays : PowerTaskEntry::DateRange;
    return weekdays ? PowerTaskEntry::Weekdays : PowerTaskEntry::EveryDay;
}

} // namespace

PowerCustomEditDialog::PowerCustomEditDialog(QWidget* parent)
    : QDialog(parent)
{
    // The order matters: setUpWidgets needs the form's widgets, and connectWidgets needs the two
    // switches that setUpWidgets creates.
    ui.setupUi(this);
    setUpWidgets();
    connectWidgets();
}

PowerCustomEditDialog::~PowerCustomEditDialog() = default;

void PowerCustomEditDialog::setUpWidgets()
{
    initConfiguratorWidgetResources();
    setWindowIcon(QIcon(QStringLiteral(":images/logo.png")));
    setWindowTitle(tr("PowerCustomEditDialog"));
    PowerTaskRows::setUpTable(ui.tableWidget, kEditorTimeColumnWidth);
    // The position in this list is the channel number a task stores, so checkBox_power1 stands for
    // channel 0. Reordering the boxes would change which channels a task names.
    m_channelBoxes = {ui.checkBox_power1, ui.checkBox_power2, ui.checkBox_power3, ui.checkBox_power4,
                      ui.checkBox_power5, ui.checkBox_power6, ui.checkBox_power7};
    // The position is likewise the index into a task's weekdays array: Monday is 0, Sunday is 6.
    m_weekdayBoxes = {ui.checkBox_Monday, ui.checkBox_Tuesday, ui.checkBox_wednesDay, ui.checkBox_Thursday,
                      ui.checkBox_Friday, ui.checkBox_Saturday, ui.checkBox_Sunday};
    ui.spinBox_delay->setRange(0, kMaxDelaySeconds);
    ui.pBtn_delete->setEnabled(false);
    ui.pBtn_clear->setEnabled(false);
    for (QDateEdit* edit : {ui.dateEdit_start, ui.dateEdit_end})
        edit->setDateRange(kFirstCardDate, kLastCardDate);
    // One reading of the clock serves date and time alike, so the two cannot fall on different
    // sides of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    ui.dateEdit_start->setDate(now.date());
    ui.dateEdit_end->setDate(now.date());
    ui.pEdit_statrTime->setTime(now.time());
    ui.pEdit_endTime->setTime(now.time());
    m_weekSwitch = new SwitchButton(ui.widget_switch_week);
    m_dateSwitch = new SwitchButton(ui.widget_switch_date);
    for (SwitchButton* toggle : {m_weekSwitch, m_dateSwitch}) {
        // The holder widgets have no layout, so the size is set by hand; it equals the minimum
        // size the form gives the holders.
        toggle->resize(50, 16);
        toggle->show();
    }
    // The switches are not connected yet, so the slots are called directly to start with the date
    // and weekday controls disabled.
    m_slotEnableDateSetting(0);
    m_slotEnableWeekdaySetting(0);
}

void PowerCustomEditDialog::connectWidgets()
{
    connect(ui.pBtn_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.pBtn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui.pBtn_delete, &QPushButton::clicked, this, &PowerCustomEditDialog::m_slotDeleteTask);
    connect(ui.pBtn_clear, &QPushButton::clicked, this, &PowerCustomEditDialog::m_slotClearTaskList);
    connect(ui.tableWidget, &QTableWidget::itemSelectionChanged, this,
            &PowerCustomEditDialog::m_slotSelectedItemChanged);
    connect(ui.pBtnAddTask, &QPushButton::clicked, this, &PowerCustomEditDialog::m_slotAddNewTask);
    connect(m_dateSwitch, &SwitchButton::m_signalStatusChanged, this, &PowerCustomEditDialog::m_slotEnableDateSetting);
    connect(m_weekSwitch, &SwitchButton::m_signalStatusChanged, this,
            &PowerCustomEditDialog::m_slotEnableWeekdaySetting);
}

void PowerCustomEditDialog::setTaskList(const QList<PowerTaskEntry>& tasks)
{
    m_taskList = tasks;
    PowerTaskRows::fill(ui.tableWidget, m_taskList);
    if (!m_taskList.isEmpty())
        ui.pBtn_clear->setEnabled(true);
}

// A refused task leaves both the list and the table as they were; the operator sees the reason and
// can correct the controls.
void PowerCustomEditDialog::m_slotAddNewTask()
{
    PowerTaskEntry task;
    QString error;
    if (!composeTask(task, error)) {
        showAddError(error);
        return;
    }
    m_taskList << task;
    appendTaskRow(task);
}

// The checks run in the order channels, weekdays, dates, list size, and the first failure decides
// the text. On false the task may be half filled, so the caller must drop it.
bool PowerCustomEditDialog::composeTask(PowerTaskEntry& task, QString& error) const
{
    // Zeroes every byte first, so the weekday and date fields stay 0 when their switch is off.
    // This requires PowerTaskEntry to remain a plain structure.
    std::memset(&task, 0, sizeof task);
    // The new task's row index, counted from 0: with three rows in the table it gets number 3.
    task.taskNo = uchar(ui.tableWidget->rowCount());
    const bool dates = m_dateSwitch->state() != 0;
    const bool weekdays = m_weekSwitch->state() != 0;
    task.mode = modeOf(dates, weekdays);
    // Channel 0 is a real channel, so zeroed slots would read as channel 1 being chosen; unused
    // slots carry the "no channel" mark instead.
    std::memset(task.channels, PowerTaskEntry::kNoChannel, sizeof task.channels);
    for (int channel = 0; channel < m_channelBoxes.size(); ++channel) {
        // The chosen channels are packed to the front: with boxes 1, 3 and 7 ticked the slots
        // begin 0, 2, 6 and the count is 3.
        if (m_channelBoxes[channel]->isChecked())
            task.channels[task.channelCount++] = uchar(channel);
    }
    if (task.channelCount == 0) {
        error = tr("Power is empty, please set again.");
        return false;
    }
    // Ticks left in the boxes while the week switch is off are ignored, neither stored nor
    // checked.
    if (weekdays) {
        bool anyDay = false;
        for (int day = 0; day < m_weekdayBoxes.size(); ++day) {
            task.weekdays[day] = m_weekdayBoxes[day]->isChecked() ? 1 : 0;
            anyDay = anyDay || task.weekdays[day];
        }
        if (!anyDay) {
            error = tr("Weekday is empty, please set again.");
            return false;
        }
    }
    if (dates) {
        const QDate start = ui.dateEdit_start->date();
        const QDate end = ui.dateEdit_end->date();
        storeDate(start, task.startDay, task.startMonth, task.startYear, task.startDayOfWeek);
        storeDate(end, task.endDay, task.endMonth, task.endYear, task.endDayOfWeek);
        if (start > end) {
            error = tr("Start date can't be less than the end date,\n please set again.");
            return false;
        }
    }
    const QTime start = ui.pEdit_statrTime->time();
    const QTime end = ui.pEdit_endTime->time();
    task.startHour = uchar(start.hour());
    task.startMinute = uchar(start.minute());
    task.startSecond = uchar(start.second());
    task.endHour = uchar(end.hour());
    task.endMinute = uchar(end.minute());
    task.endSecond = uchar(end.second());
    // The spin box stops at 30, so the value fits the byte.
    task.delay = uchar(ui.spinBox_delay->value());
    // The card holds no more; the task-list command has room for no more.
    if (m_taskList.size() >= kMaxTasks) {
        error = tr("The task list holds at most %1 tasks,\n please delete one first.").arg(kMaxTasks);
        return false;
    }
    return true;
}

void PowerCustomEditDialog::showAddError(const QString& text)
{
    PopupDialog popup(this);
    popup.setTitle(tr("Add Task Error"));
    popup.setButtonMode(1);
    popup.setContent(text);
    popup.exec();
}

// Only result 1 counts as consent; any other way out of the popup returns false, and the callers
// then change nothing.
bool PowerCustomEditDialog::askOkCancel(const QString& title, const QString& text)
{
    PopupDialog popup(this);
    popup.setTitle(title);
    popup.setButtonMode(3);
    popup.setContent(text);
    return popup.exec() == 1;
}

void PowerCustomEditDialog::appendTaskRow(const PowerTaskEntry& task)
{
    // Adding a row need not change the selection, so the selection slot cannot be relied on to
    // enable Clear.
    ui.pBtn_clear->setEnabled(true);
    PowerTaskRows::append(ui.tableWidget, task);
}

// Only greys the controls out: their dates stay, and composeTask asks the switch itself whether
// they count.
void PowerCustomEditDialog::m_slotEnableDateSetting(int on)
{
    for (QWidget* widget : {static_cast<QWidget*>(ui.dateEdit_start), static_cast<QWidget*>(ui.dateEdit_end),
                            static_cast<QWidget*>(ui.label_sd), static_cast<QWidget*>(ui.label_ed)})
        widget->setEnabled(on != 0);
}

void PowerCustomEditDialog::m_slotEnableWeekdaySetting(int on)
{
    for (QCheckBox* box : qAsConst(m_weekdayBoxes))
        box->setEnabled(on != 0);
}

void PowerCustomEditDialog::m_slotDeleteTask()
{
    // With several items selected, only the row of the first one is deleted.
    const QList<QTableWidgetItem*> selected = ui.tableWidget->selectedItems();
    if (selected.isEmpty())
        return;
    if (askOkCancel(tr("Delete Task"), tr("Are you sure you want to \n delete the selected task?"))) {
        // Read before the removal: removeRow deletes the items this list points at.
        const int row = selected.first()->row();
        m_taskList.removeAt(row);
        ui.tableWidget->removeRow(row);
        // Task numbers stay unique and match the "No." the operator sees.
        for (int remaining = 0; remaining < m_taskList.size(); ++remaining) {
            // Deleting index 1 of four tasks moves the old 2 and 3 to 1 and 2, shown as "2" and
            // "3".
            m_taskList[remaining].taskNo = uchar(remaining);
            ui.tableWidget->item(remaining, PowerTaskRows::NumberColumn)->setText(QString::number(remaining + 1));
        }
    }
    // Refreshes the buttons once list and table agree again, so Clear goes off with the last task.
    // It runs after a refusal too, where it is harmless.
    m_slotSelectedItemChanged();
}

void PowerCustomEditDialog::m_slotClearTaskList()
{
    confirmClearTaskList();
}

// The slot above discards the result; a direct caller can use it to tell a confirmed clear from a
// refusal, which leaves list and table untouched.
bool PowerCustomEditDialog::confirmClearTaskList()
{
    if (!askOkCancel(tr("Clear Task"), tr("Are you sure you want to \n clear the task list?")))
        return false;
    m_taskList.clear();
    // From the last row up, so a removal never shifts a row still to be removed.
    for (int row = ui.tableWidget->rowCount() - 1; row >= 0; --row)
        ui.tableWidget->removeRow(row);
    ui.pBtn_clear->setEnabled(false);
    return true;
}

void PowerCustomEditDialog::m_slotSelectedItemChanged()
{
    ui.pBtn_delete->setEnabled(!ui.tableWidget->selectedItems().isEmpty());
    ui.pBtn_clear->setEnabled(ui.tableWidget->rowCount() > 0);
}

void PowerCustomEditDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        // Has to follow retranslateUi, which sets the window title to the form's generic "Dialog".
        setWindowTitle(tr("PowerCustomEditDialog"));
    }
    QDialog::changeEvent(event);
}

#include "moc_PowerCustomEditDialog.cpp"
