/*
 * Holds pointers to the widgets and layouts of the power task editor, so the dialog can reach them
 * by name. They are null until setupUi has run, and the struct itself deletes nothing: the objects
 * belong to their Qt parents. setupUi calls the private steps in the order the layouts need, and
 * retranslateUi may be repeated afterwards.
 */
#pragma once

class QCheckBox;
class QDateEdit;
class QDialog;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimeEdit;
class QVBoxLayout;
class QWidget;

// The form of the power task editor: the task list with Clear, Delete, OK and
// Cancel on the left; on the right the channels, times, date range, weekdays and
// delay of a new task and its Add button.
struct PowerCustomEditDialogForm {
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QGroupBox* groupBox_list = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QTableWidget* tableWidget = nullptr;
    QPushButton* pBtn_clear = nullptr;
    QPushButton* pBtn_delete = nullptr;
    QPushButton* pBtn_ok = nullptr;
    QPushButton* pBtn_cancel = nullptr;
    QGroupBox* groupBox_edit = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
    QGroupBox* groupBox_setChannel = nullptr;
    // Numbered from 1 as on the screen; the dialog stores this box as channel 0.
    QCheckBox* checkBox_power1 = nullptr;
    QCheckBox* checkBox_power2 = nullptr;
    QCheckBox* checkBox_power3 = nullptr;
    QCheckBox* checkBox_power4 = nullptr;
    QCheckBox* checkBox_power5 = nullptr;
    QCheckBox* checkBox_power6 = nullptr;
    QCheckBox* checkBox_power7 = nullptr;
    QGroupBox* groupBox_setTime = nullptr;
    QLabel* label = nullptr;
    QTimeEdit* pEdit_statrTime = nullptr;
    QLabel* label_2 = nullptr;
    QTimeEdit* pEdit_endTime = nullptr;
    QGroupBox* groupBox = nullptr;
    // An empty holder: the dialog puts the date switch in it.
    QWidget* widget_switch_date = nullptr;
    QLabel* label_sd = nullptr;
    QDateEdit* dateEdit_start = nullptr;
    QLabel* label_ed = nullptr;
    QDateEdit* dateEdit_end = nullptr;
    QGroupBox* groupBox_setWeek = nullptr;
    QWidget* widget_switch_week = nullptr;
    QCheckBox* checkBox_Monday = nullptr;
    QCheckBox* checkBox_Tuesday = nullptr;
    QCheckBox* checkBox_wednesDay = nullptr;
    QCheckBox* checkBox_Thursday = nullptr;
    QCheckBox* checkBox_Friday = nullptr;
    QCheckBox* checkBox_Saturday = nullptr;
    QCheckBox* checkBox_Sunday = nullptr;
    QLabel* label_delay = nullptr;
    QSpinBox* spinBox_delay = nullptr;
    QLabel* label_5 = nullptr;
    QPushButton* pBtnAddTask = nullptr;

    // To be called once per form: a second call would create a second set of widgets and overwrite
    // these pointers.
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

private:
    void setupList(QDialog* dialog);
    void setupEdit(QDialog* dialog);
    // This and the three below rely on groupBox_edit and gridLayout_6, so they may run only from
    // within setupEdit.
    void setupChannels();
    void setupTimes();
    void setupDates();
    void setupWeekdays();
};
