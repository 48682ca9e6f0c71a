/*
 * Keeps the task list in m_taskList and passes each change through setTaskList, so the rows are
 * rebuilt from the same list the editor receives and callers read. The Send and Clear buttons are
 * only forwarded as signals; the receiver does the work.
 */
#include "PowerCustomTable.h"

#include "PowerCustomEditDialog.h"
#include "PowerTaskRows.h"

#include <QEvent>
#include <QPushButton>
#include <QTableWidget>

namespace {

constexpr int kTableTimeColumnWidth = 70;

} // namespace

PowerCustomTable::PowerCustomTable(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    m_editor = new PowerCustomEditDialog(this);
    PowerTaskRows::setUpTable(ui.tableWidget, kTableTimeColumnWidth);
    connect(ui.pBtn_editTask, &QPushButton::clicked, this, &PowerCustomTable::m_slotShowTaskEditWidget);
    connect(ui.pBtn_sendTask, &QPushButton::clicked, this, &PowerCustomTable::m_signalSendPowerTaskList);
    connect(ui.btn_clearTaskList, &QPushButton::clicked, this, &PowerCustomTable::m_signalClearTaskList);
}

PowerCustomTable::~PowerCustomTable() = default;

void PowerCustomTable::setTaskList(const QList<PowerTaskEntry>& tasks, bool toEditor)
{
    m_taskList = tasks;
    PowerTaskRows::fill(ui.tableWidget, m_taskList);
    if (toEditor)
        m_editor->setTaskList(m_taskList);
}

void PowerCustomTable::m_slotShowTaskEditWidget()
{
    // Loaded before each run, so the dialog starts from the table's tasks and not from what a
    // cancelled run left in it.
    m_editor->setTaskList(m_taskList);
    // 1 is QDialog::Accepted. The editor already holds the result, so it is not handed back.
    if (m_editor->exec() == 1)
        setTaskList(m_editor->taskList(), false);
}

bool PowerCustomTable::clearTaskList()
{
    // On false the list and its rows stay untouched.
    if (!m_editor || !m_editor->confirmClearTaskList())
        return false;
    setTaskList(m_editor->taskList(), false);
    return true;
}

void PowerCustomTable::setSendEnabled(bool enabled)
{
    ui.pBtn_sendTask->setEnabled(enabled);
}

void PowerCustomTable::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
    QWidget::changeEvent(event);
}

#include "moc_PowerCustomTable.cpp"
