#pragma once

#include "PowerCustomEditDialogForm.h"
#include "PowerTaskEntry.h"
#include "PowerTaskListPayload.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class SwitchButton;

// The modal editor of a multi-function card's timed power tasks. It edits its own
// copy of a task list and sends nothing: the task table hands it a list before
// each showing and takes the list back after OK. A task's limits follow two
// switches: the date switch (a date range) and the week switch (weekdays). The
// list never holds more than the card's ten tasks, and a delete renumbers the
// tasks to their rows. The controls keep their values from one showing to the next.
class PowerCustomEditDialog : public QDialog {
    Q_OBJECT
public:
    // What the task-list command carries.
    static constexpr int kMaxTasks = PowerTaskListPayload::kCapacity;

    explicit PowerCustomEditDialog(QWidget* parent = nullptr);
    ~PowerCustomEditDialog() override;

    void setTaskList(const QList<PowerTaskEntry>& tasks);
    QList<PowerTaskEntry> taskList() const { return m_taskList; }
    // Asks "Clear Task"; true when the operator confirmed and the list was emptied.
    bool confirmClearTaskList();

    const PowerCustomEditDialogForm& form() const { return ui; }
    SwitchButton* weekSwitch() const { return m_weekSwitch; }
    SwitchButton* dateSwitch() const { return m_dateSwitch; }

public slots:
    void m_slotAddNewTask();
    void m_slotEnableDateSetting(int on);
    void m_slotEnableWeekdaySetting(int on);
    void m_slotDeleteTask();
    void m_slotClearTaskList();
    void m_slotSelectedItemChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setUpWidgets();
    void connectWidgets();
    // The task the controls describe, or the text of the first check it fails.
    bool composeTask(PowerTaskEntry& task, QString& error) const;
    void showAddError(const QString& text);
    bool askOkCancel(const QString& title, const QString& text);
    void appendTaskRow(const PowerTaskEntry& task);

    PowerCustomEditDialogForm ui;
    QList<PowerTaskEntry> m_taskList;
    QList<QCheckBox*> m_channelBoxes;
    QList<QCheckBox*> m_weekdayBoxes; // Monday first
    SwitchButton* m_weekSwitch = nullptr;
    SwitchButton* m_dateSwitch = nullptr;
};
