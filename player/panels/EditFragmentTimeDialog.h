#pragma once

#include "QtDialogs.h"
#include "SystemClock.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTimeEdit;
class SwitchButton;
struct timingtask_data;
struct timingtask_list;

// Edits a program's play-time tasks in place: daily time ranges within a date range,
// optionally on chosen weekdays, at most ten, none overlapping another on a shared
// day. The caller keeps or restores the list by the dialog's result. One dialog is
// reused: its edit fields and switches keep their state between uses.
class EditFragmentTimeDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxTasks = 10;

    // The edit fields start at the clock's today and now.
    explicit EditFragmentTimeDialog(QWidget* parent = nullptr, const IClock& clock = SystemClock::instance());
    ~EditFragmentTimeDialog() override;

    void setDialogs(dialogs::IDialogs& dialogs) { dialogs_ = &dialogs; }
    // The list to edit (not owned); the table shows its first task_sum records.
    void setTaskList(timingtask_list* list);

public slots:
    void m_slotAddNewTask();
    void m_slotDeleteTask();
    void m_slotClearTaskList();
    void m_slotSelectedItemChanged();
    void slotTableItemClicked(QTableWidgetItem* item);
    void m_slotEnableDateSetting(int on);
    void m_slotEnableWeekdaySetting(int on);
    void slotDateChanged();
    void slotTimeChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    QGroupBox* buildListBox();
    QGroupBox* buildEditBox();
    void setTexts();
    void makeConnections();

    // Fills task from the edit fields; false, after telling the user why, when they
    // describe no valid task.
    bool prepareTask(timingtask_data& task);
    // The number shown for the first existing task that the new one overlaps, or 0.
    int findConflict(const timingtask_data& task) const;
    void appendTaskRow(const timingtask_data& task);
    // The number of records the list holds as tasks.
    int taskCount() const;
    // The record a table row shows, or -1; records that cannot be shown have no row.
    int recordOfRow(int row) const;
    void refuse(const QString& title, const QString& text);
    bool confirmed(const QString& title, const QString& text);

    dialogs::QtDialogs qtDialogs_;
    dialogs::IDialogs* dialogs_ = &qtDialogs_;
    QList<QCheckBox*> weekdayBoxes_;
    SwitchButton* weekSwitch_ = nullptr;
    SwitchButton* dateSwitch_ = nullptr;
    timingtask_list* list_ = nullptr;

    QGroupBox* groupBox_list = nullptr;
    QTableWidget* tableWidget = nullptr;
    QPushButton* pBtn_clear = nullptr;
    QPushButton* pBtn_delete = nullptr;
    QGroupBox* groupBox_edit = nullptr;
    QGroupBox* groupBox_setWeek = nullptr;
    QWidget* widget_switch_week = nullptr;
    QWidget* widget_switch_date = nullptr;
    QGroupBox* groupBox_setTime = nullptr;
    QLabel* label = nullptr;
    QTimeEdit* pEdit_statrTime = nullptr;
    QLabel* label_2 = nullptr;
    QTimeEdit* pEdit_endTime = nullptr;
    QGroupBox* groupBox_setData = nullptr;
    QLabel* label_sd = nullptr;
    QDateEdit* dateEdit_start = nullptr;
    QLabel* label_ed = nullptr;
    QDateEdit* dateEdit_end = nullptr;
    QPushButton* pBtnAddTask = nullptr;
    QPushButton* pBtn_ok = nullptr;
    QPushButton* pBtn_cancel = nullptr;
};
