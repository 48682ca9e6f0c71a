/*
 * Shows timed commands as table rows whose first cell carries a pointer to the task in the command
 * timer, so edits work on the timer's own records. A refresh walks the timer's groups through
 * TimeCmdList, which calls back appendRow and so writeRow. New and edited commands pass through
 * one modal editor, and brightness commands are then built as groups of tasks from its curve. Code
 * that changes rows blocks the table's signals and afterwards calls slotSelectedItemChanged itself
 * where the buttons may need updating. The timer must be set before a refresh or edit has any
 * effect.
 */
#include "TimingCommandWidget.h"

#include "CommandEditDialog.h"
#include "CommandKinds.h"
#include "EditorTable.h"
#include "LocalTaskTime.h"
#include "PanelResources.h"
#include "SwitchButton.h"
#include "TimeCmdList.h"
#include "TimingTaskMetaType.h"
#include "WeekdayBoxes.h"
#include "system/CommandTimer.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Holds the task pointer in the number cell. It is kept apart from Qt::UserRole, which other cells
// use for the command kind and the date limit.
constexpr int kRecordRole = Qt::UserRole + 1;
constexpr int kRowHeight = 40;
// Height per member of a brightness group: three points make a row of 60 pixels, while a command
// of another kind gets kRowHeight.
constexpr int kGroupLineHeight = 20;
// Only marked for translation here; tr() is applied at each use, so the text follows a language
// change.
const char* const kEveryDay = QT_TRANSLATE_NOOP("TimingCommandWidget", "Every Day");

// The order must match the header labels in setTexts. ListColumnCount comes last and so equals the
// number of columns.
enum ListColumn { NumberColumn, CommandColumn, StartTimeColumn, ValidDateColumn, ValidWeekColumn, ValueColumn,
                  ListColumnCount };

const char* const kToolButtonStyle =
    "QToolButton{border:none;}"
    "QToolButton:hover{border:1px solid #4199CA;border-radius:2px;}"
    "QToolButton:checked{background-color:rgb(74, 207, 245);border-radius:5px;}";

// A group gets one line per member, in member order, so the lines pair up with those of valueText.
// The hour is padded only for a single task: five past eight reads "08:05:00" alone and "8:05:00"
// in a group. members must not be empty.
QString startTimeText(const std::vector<timingtask_data*>& members, bool group)
{
    if (!group)
        return localTaskDateTime(members.front()->starttime).toString(QStringLiteral("hh:mm:ss"));
    QStringList lines;
    for (const timingtask_data* member : members)
        lines << localTaskDateTime(member->starttime).toString(QStringLiteral("h:mm:ss"));
    return lines.join(QLatin1Char('\n'));
}

// Digits are box positions counted from 1, while weekdayFlagOfBox turns a box into its index in
// the record's flags. With a weekly limit and boxes 0, 2 and 4 flagged the result is "135";
// without a limit every box adds its digit.
QString validWeekText(const timingtask_data& record)
{
    QString digits;
    for (int day = 0; day < kWeekdayBoxes; ++day)
        if (!record.weeklylimited || record.weekdayflag[weekdayFlagOfBox(day)])
            digits += QString::number(day + 1);
    return digits;
}

// The first member decides the kind for the whole list, so members must not be empty. Kinds other
// than a program or brightness have no value and give an empty cell.
QString valueText(const std::vector<timingtask_data*>& members)
{
    const timingtask_data& record = *members.front();
    if (record.extend_data.endMode == PlayProgram)
        return record.extend_data.proFilePath;
    if (record.extend_data.endMode != SetBrightness)
        return QString();
    QStringList lines;
    for (const timingtask_data* member : members)
        lines << QString::number(member->extend_data.brightValue);
    return lines.join(QLatin1Char('\n'));
}

// Overwrites to with from but for the numbers the command timer gave to.
void copyTaskFields(timingtask_data& to, const timingtask_data& from)
{
    // The whole-struct assignment below would replace these three numbers too, so they are saved
    // first and put back after it.
    const int tasknum = to.tasknum;
    const int seqenceId = to.seqenceId;
    const int seqence = to.seqence;
    to = from;
    to.tasknum = tasknum;
    to.seqenceId = seqenceId;
    to.seqence = seqence;
}

// Reuses an existing item, so rewriting a row after an edit keeps its alignment and stored roles.
// A new item belongs to the table once setItem has taken it.
void setCell(QTableWidget* table, int row, int column, const QString& text)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, column, item);
    }
    item->setText(text);
}

} // namespace

// buildForm must run before the calls that touch its widgets: setTexts, the table look and the
// switch, which is a child of widget_enable. setFixedSize then freezes the size buildForm has set.
TimingCommandWidget::TimingCommandWidget(QWidget* parent)
    : QWidget(parent)
{
    registerTimingTaskMetaType();
    buildForm();
    setTexts();
    setPlayerWindowIcon(this);
    setFixedSize(size());
    setWindowModality(Qt::ApplicationModal);
    applyEditorTableLook(tableWidget);
    switch_ = new SwitchButton(widget_enable);
    // Replaces the height of 16 that the switch gives itself with the 20 that widget_enable allows
    // at most.
    switch_->resize(50, 20);

    connect(pBtn_add, &QToolButton::clicked, this, &TimingCommandWidget::slotNewCmdTask);
    connect(pBtn_edit, &QToolButton::clicked, this, &TimingCommandWidget::slotEditCmdTask);
    connect(pBtn_delete, &QToolButton::clicked, this, &TimingCommandWidget::slotDeleteCmdTask);
    connect(pBtn_clear, &QToolButton::clicked, this, &TimingCommandWidget::slotClearCmdTask);
    connect(tableWidget, &QTableWidget::itemDoubleClicked, this, &TimingCommandWidget::slotItemDoubleClicked);
    connect(tableWidget, &QTableWidget::itemSelectionChanged, this, &TimingCommandWidget::slotSelectedItemChanged);
}

// Creates the child widgets without their texts, which setTexts adds. Row 0 holds the label, the
// switch's holder, a spacer and the buttons; the table spans columns 0 to 8 of row 1.
void TimingCommandWidget::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TimingCommandWidget"));
    resize(621, 353);
    setStyleSheet(QLatin1String(kToolButtonStyle));
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    gridLayout->addWidget(label, 0, 1);
    widget_enable = new QWidget(this);
    widget_enable->setObjectName(QStringLiteral("widget_enable"));
    widget_enable->setMinimumSize(50, 16);
    widget_enable->setMaximumSize(16777215, 20);
    gridLayout->addWidget(widget_enable, 0, 2);
    // The expanding spacer takes the spare width and pushes the four buttons to the right edge.
    gridLayout->addItem(new QSpacerItem(397, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);

    // Called ahead of the buttons because their icons are read from Qt resource paths.
    ensurePanelResources();
    // The button is taken by reference to a pointer, so each call fills in the member itself.
    const auto addButton = [this, gridLayout](QToolButton*& button, const char* name, const char* icon, int column,
                                              int iconHeight) {
        button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setIcon(QIcon(QLatin1String(icon)));
        button->setIconSize(QSize(20, iconHeight));
        gridLayout->addWidget(button, 0, column);
    };
    addButton(pBtn_add, "pBtn_add", ":/main_page/images/P7_Icon/add_icon.png", 4, 20);
    addButton(pBtn_edit, "pBtn_edit", ":/main_page/images/P7_Icon/edit_icon.png", 5, 20);
    addButton(pBtn_delete, "pBtn_delete", ":/main_page/images/P7_Icon/delete_icon.png", 6, 20);
    addButton(pBtn_clear, "pBtn_clear", ":/main_page/images/P7_Icon/clear_icon.png", 7, 24);

    tableWidget = new QTableWidget(0, ListColumnCount, this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    gridLayout->addWidget(tableWidget, 1, 0, 1, 9);
}

// Runs at construction and again on a language change, so it sets only texts that do not depend on
// a row. Translated row cells are handled in changeEvent.
void TimingCommandWidget::setTexts()
{
    setWindowTitle(tr("TimingCommandWidget"));
    tableWidget->setHorizontalHeaderLabels(
        {tr("NO."), tr("Command"), tr("Start Time"), tr("Valid Date"), tr("Valid Week"), tr("Value")});
    label->setText(tr("Enable:"));
    for (QToolButton* button : {pBtn_add, pBtn_edit, pBtn_delete, pBtn_clear})
        button->setText(QString());
}

void TimingCommandWidget::setCommandTimer(CommandTimer* timer)
{
    if (timer)
        commandTimer_ = timer;
}

// The editor is built on first use and owned by this widget as its parent. It is given the dialogs
// in force at that moment, so setDialogs belongs before the first new or edit command.
void TimingCommandWidget::ensureEditor()
{
    if (editor_)
        return;
    editor_ = new CommandEditDialog(this);
    editor_->setDialogs(*dialogs_);
}

// Gives null when the row has no number cell, which includes row -1, the table's current row when
// nothing is current. The pointer is borrowed from the timer and must not be used after its task
// is deleted.
timingtask_data* TimingCommandWidget::rowRecord(int row) const
{
    const QTableWidgetItem* item = tableWidget->item(row, NumberColumn);
    return item ? item->data(kRecordRole).value<timingtask_data*>() : nullptr;
}

// Uses the timer unchecked, so callers make sure that one is set.
std::vector<timingtask_data*> TimingCommandWidget::groupOf(timingtask_data* record)
{
    std::vector<timingtask_data*> members;
    commandTimer_->selectTaskGroup(members, record);
    return members;
}

// Rebuilds the table from the timer. The old rows go first, as the walk only appends, and the
// switch is set silently from the timer's state. The closing call updates the buttons, since the
// row changes were made with signals blocked.
void TimingCommandWidget::slotRefershTableTree()
{
    if (!commandTimer_)
        return;
    {
        const QSignalBlocker blocker(tableWidget);
        removeAllRows(tableWidget);
    }
    switch_->setChecked(commandTimer_->isValide() != 0);
    TimeCmdList rows(*this);
    commandTimer_->forEachTaskGroup(rows);
    slotSelectedItemChanged();
}

void TimingCommandWidget::appendRow(timingtask_data* record)
{
    const QSignalBlocker blocker(tableWidget);
    const int row = tableWidget->rowCount();
    tableWidget->insertRow(row);
    writeRow(row, record);
}

// Writes every cell and the height of row from record, and from the other members
// of its group for a Set Brightness command.
void TimingCommandWidget::writeRow(int row, timingtask_data* record)
{
    const int kind = record->extend_data.endMode;
    const bool group = kind == SetBrightness;
    // Only a brightness command asks the timer for its group; another kind is treated as a list of
    // one, so the text helpers can take either.
    const std::vector<timingtask_data*> members = group ? groupOf(record) : std::vector<timingtask_data*>{record};
    tableWidget->setRowHeight(row, group ? kGroupLineHeight * static_cast<int>(members.size()) : kRowHeight);

    setCell(tableWidget, row, NumberColumn, QString::number(row + 1));
    // Ties the row to its task. Editing, deleting and arming find the task through this pointer,
    // so it must be rewritten whenever the task is replaced.
    tableWidget->item(row, NumberColumn)->setData(kRecordRole, QVariant::fromValue(record));
    const char* name = commandKindName(kind);
    setCell(tableWidget, row, CommandColumn, name ? tr(name) : QString());
    // The kind is stored beside its name so that changeEvent can translate the name again without
    // reading the record.
    tableWidget->item(row, CommandColumn)->setData(Qt::UserRole, kind);
    setCell(tableWidget, row, StartTimeColumn, startTimeText(members, group));
    const QString dates = localTaskDateTime(record->starttime).toString(QStringLiteral("yyyy/MM/dd")) +
                          QLatin1Char('\n') +
                          localTaskDateTime(record->endtime).toString(QStringLiteral("yyyy/MM/dd"));
    setCell(tableWidget, row, ValidDateColumn, record->datelimited ? dates : tr(kEveryDay));
    // Tells changeEvent whether the cell shows dates, which stay as they are, or the translated
    // everyday text.
    tableWidget->item(row, ValidDateColumn)->setData(Qt::UserRole, record->datelimited);
    setCell(tableWidget, row, ValidWeekColumn, validWeekText(*record));
    setCell(tableWidget, row, ValueColumn, valueText(members));
}

// One task per curve point, in ascending time of day, each a copy of pattern with
// the point's time on the editor's dates and the point's brightness. The first
// member, or null for an empty curve.
timingtask_data* TimingCommandWidget::makeGroup(const timingtask_data& pattern, const BrightCurveDialog::Curve& curve)
{
    std::vector<timingtask_data*> members;
    // The timer creates the tasks and fills members with them. The loop advances point once per
    // member, so there must be no more members than curve points.
    commandTimer_->newTaskGroup(members, nullptr, curve.size());
    auto point = curve.cbegin();
    for (timingtask_data* member : members) {
        // Comes before the lines below, which overwrite parts of the copied pattern.
        copyTaskFields(*member, pattern);
        member->extend_data.brightValue = point.value();
        member->extend_data.count = 0;
        member->extend_data.proFilePath.clear();
        // Each member runs from the editor's start date to its end date at the point's time. A
        // point at 08:30 with value 60 gives a start and an end at 08:30 on those two dates and a
        // brightness of 60.
        member->starttime = localTaskSeconds(editor_->startDate(), point.key());
        member->endtime = localTaskSeconds(editor_->endDate(), point.key());
        ++point;
    }
    return members.empty() ? nullptr : members.front();
}

// A single task copied from pattern, holding no value but its program file.
timingtask_data* TimingCommandWidget::makeSingle(const timingtask_data& pattern)
{
    timingtask_data* record = commandTimer_->newTask();
    copyTaskFields(*record, pattern);
    record->extend_data.brightValue = 0;
    record->extend_data.count = 0;
    if (record->extend_data.endMode != PlayProgram)
        record->extend_data.proFilePath.clear();
    return record;
}

// The editor fills a local scratch record, and the timer gets a task only after acceptance, so
// cancelling leaves nothing to undo. The defaults are a power-on command starting now with all
// weekday flags set.
void TimingCommandWidget::slotNewCmdTask()
{
    if (!commandTimer_)
        return;
    ensureEditor();
    timingtask_data scratch;
    scratch.current_status = true;
    scratch.extend_data.endMode = PowerOnLed;
    scratch.starttime = localTaskSeconds(QDate::currentDate(), QTime::currentTime());
    scratch.endtime = scratch.starttime;
    scratch.weekdayflag.fill(true);
    editor_->setTaskData(&scratch);
    if (editor_->exec() != QDialog::Accepted)
        return;
    timingtask_data* record = scratch.extend_data.endMode == SetBrightness
                                  ? makeGroup(scratch, editor_->brightCurve())
                                  : makeSingle(scratch);
    // An empty brightness curve yields no task, and then no row is added.
    if (record)
        appendRow(record);
    slotSelectedItemChanged();
}

// Shares the double-click path, which works on the current row and ignores the item passed to it.
void TimingCommandWidget::slotEditCmdTask()
{
    if (hasSelection())
        slotItemDoubleClicked(tableWidget->item(tableWidget->currentRow(), NumberColumn));
}

// Both tests are needed: Qt can keep a current item after the selection has been cleared.
bool TimingCommandWidget::hasSelection() const
{
    return !tableWidget->selectedItems().isEmpty() && tableWidget->currentItem();
}

void TimingCommandWidget::slotItemDoubleClicked(QTableWidgetItem*)
{
    if (!hasSelection() || !commandTimer_)
        return;
    const int row = tableWidget->currentRow();
    timingtask_data* record = rowRecord(row);
    if (!record)
        return;
    // Read before the editor runs, because an accepted edit may change the kind in the record
    // itself, and replaceAfterEdit needs both kinds.
    const int oldKind = record->extend_data.endMode;
    ensureEditor();
    if (oldKind == SetBrightness)
        editor_->setTaskGroup(groupOf(record));
    else
        editor_->setTaskData(record);
    if (editor_->exec() != QDialog::Accepted)
        return;

    // Blocked only once the dialog has closed. With signals off, removing the row does not update
    // the buttons, hence the explicit call at the end.
    const QSignalBlocker blocker(tableWidget);
    record = replaceAfterEdit(record, oldKind);
    if (record) {
        writeRow(row, record);
        return;
    }
    tableWidget->removeRow(row);
    renumberRows();
    slotSelectedItemChanged();
}

// A Set Brightness command, before or after the edit, is rebuilt from the
// editor's curve: its old task or group goes and a new group, or a single task
// holding no brightness, takes its place. The record the row carries now, or
// null when an emptied curve left no task.
timingtask_data* TimingCommandWidget::replaceAfterEdit(timingtask_data* record, int oldKind)
{
    const int newKind = record->extend_data.endMode;
    if (oldKind != SetBrightness && newKind != SetBrightness)
        return record;
    // The copy must be taken before removeRecord, which deletes the task that record points to.
    // The new tasks are built from this copy.
    const timingtask_data pattern = *record;
    // The old kind is passed because the record may already hold the new one. A power-on command
    // turned into brightness is still a single task in the timer and must be deleted as one.
    removeRecord(record, oldKind);
    return newKind == SetBrightness ? makeGroup(pattern, editor_->brightCurve()) : makeSingle(pattern);
}

// kind: the command's kind as the timer holds it, which decides whether its group goes.
void TimingCommandWidget::removeRecord(timingtask_data* record, int kind)
{
    if (kind == SetBrightness)
        commandTimer_->deleteTaskGroup(record);
    else
        commandTimer_->deleteTask(record);
}

// Deletes the task and then its row. Without a timer or a record the row stays. The numbers of
// later rows are left for the caller to correct.
void TimingCommandWidget::removeRow(int row)
{
    timingtask_data* record = rowRecord(row);
    if (!commandTimer_ || !record)
        return;
    removeRecord(record, record->extend_data.endMode);
    tableWidget->removeRow(row);
}

// Changes the text alone, so the task pointers in the same cells survive. Deleting the second of
// three rows leaves 1 and 3, which become 1 and 2.
void TimingCommandWidget::renumberRows()
{
    for (int row = 0; row < tableWidget->rowCount(); ++row)
        tableWidget->item(row, NumberColumn)->setText(QString::number(row + 1));
}

void TimingCommandWidget::slotDeleteCmdTask()
{
    if (!tableWidget->currentItem())
        return;
    // The answer is compared with the button's place in the list: 0 is Ok, and any other result
    // leaves the task alone.
    if (dialogs_->choice(nullptr, tr("Delete Item"), tr("Do you want to delete the selected task?"),
                         {tr("Ok"), tr("Cancel")}) != 0)
        return;
    const QSignalBlocker blocker(tableWidget);
    removeRow(tableWidget->currentRow());
    renumberRows();
    slotSelectedItemChanged();
}

void TimingCommandWidget::slotClearCmdTask()
{
    if (dialogs_->choice(nullptr, tr("Clear Item"), tr("Do you want to clear all the task?"),
                         {tr("Ok"), tr("Cancel")}) != 0)
        return;
    const QSignalBlocker blocker(tableWidget);
    // Goes from the last row up because removing a row shifts those below it. Three rows are
    // removed as 2, 1, 0, and no index goes stale.
    for (int row = tableWidget->rowCount() - 1; row >= 0; --row)
        removeRow(row);
    slotSelectedItemChanged();
}

// Edit and delete need a selection, clear needs at least one row, and add is always available.
// Besides serving the table's signal, it is called directly after changes made with signals
// blocked.
void TimingCommandWidget::slotSelectedItemChanged()
{
    const bool selected = !tableWidget->selectedItems().isEmpty();
    pBtn_edit->setEnabled(selected);
    pBtn_delete->setEnabled(selected);
    pBtn_clear->setEnabled(tableWidget->rowCount() > 0);
    pBtn_add->setEnabled(true);
}

// Every task of every listed command, each member of a brightness group included.
void TimingCommandWidget::armListedTasks()
{
    for (int row = 0; row < tableWidget->rowCount(); ++row)
        if (timingtask_data* record = rowRecord(row))
            for (timingtask_data* member : groupOf(record))
                member->current_status = true;
}

// An enabled switch closes without a question. Otherwise Yes enables the commands and No leaves
// them disabled, while any other answer keeps the window open and the timer untouched. The listed
// tasks are armed after either Yes or No.
void TimingCommandWidget::closeEvent(QCloseEvent* event)
{
    int valide = 1;
    if (switch_->status() == 0) {
        const int answer =
            dialogs_->choice(nullptr, tr("Tip"), tr("Timer command has not been enabled, Do you want to enable it?"),
                             {tr("Yes"), tr("No"), tr("Cancel")});
        if (answer != 0 && answer != 1) {
            event->ignore();
            return;
        }
        valide = answer == 0 ? 1 : 0;
    }
    if (commandTimer_) {
        commandTimer_->setValide(valide);
        armListedTasks();
    }
    event->accept();
}

// Translates the fixed texts and then the row cells, working from the kind and date flag stored in
// the items, so no task is read. Cells showing real dates are skipped.
void TimingCommandWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    setTexts();
    for (int row = 0; row < tableWidget->rowCount(); ++row) {
        const char* name = commandKindName(tableWidget->item(row, CommandColumn)->data(Qt::UserRole).toInt());
        tableWidget->item(row, CommandColumn)->setText(name ? tr(name) : QString());
        QTableWidgetItem* dates = tableWidget->item(row, ValidDateColumn);
        if (!dates->data(Qt::UserRole).toBool())
            dates->setText(tr(kEveryDay));
    }
}

#include "moc_TimingCommandWidget.cpp"
