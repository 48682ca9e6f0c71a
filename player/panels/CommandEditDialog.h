#pragma once

#include "BrightCurveDialog.h"
#include "QtDialogs.h"

#include <QDate>
#include <QDialog>
#include <QList>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QCustomPlot;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
struct timingtask_data;

// Sets up one timed device command: its kind, time of day, optional date range and
// weekdays, the program file of Play Program and, for Set Brightness, the daily
// brightness curve (edited in a BrightCurveDialog and shown as a step plot). OK
// writes the fields into the record last loaded; turning a curve into tasks is the
// caller's work. One editor is reused: the file field, its folder and the curve
// stay from one use to the next.
class CommandEditDialog : public QDialog {
    Q_OBJECT
public:
    explicit CommandEditDialog(QWidget* parent = nullptr);

    void setDialogs(dialogs::IDialogs& dialogs) { dialogs_ = &dialogs; }

    // Loads the editor from record, the record OK writes into; null does nothing.
    void setTaskData(timingtask_data* record);
    // Loads a Set Brightness group: its first member, and the curve of all members.
    void setTaskGroup(const std::vector<timingtask_data*>& members);

    QDate startDate() const;
    QDate endDate() const;
    BrightCurveDialog::Curve brightCurve() const;

public slots:
    void slotCmdModeChanged(int index);
    void slotEnableDateSetting();
    void slotEnableWeekdaySetting();
    void slotDateChanged();
    void slotSetCmdTaskOK();
    void slotSelectProjectFile();
    void slotEditBrightCurve();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void buildDateBox(QGridLayout* grid);
    void buildWeekBox(QGridLayout* grid);
    void setTexts();
    void setupPlot();
    void showWidgetsForKind(int kind);
    void redrawPlot(const QMap<int, int>& secondsCurve);
    bool writeProgramFile();
    void logCurve() const;

    dialogs::QtDialogs qtDialogs_;
    dialogs::IDialogs* dialogs_ = &qtDialogs_;
    std::unique_ptr<BrightCurveDialog> curveDialog_; // a window of its own, without parent
    QList<QCheckBox*> weekdayBoxes_;
    timingtask_data* record_ = nullptr;
    QString projectFolder_;

    QLabel* label_cmd = nullptr;
    QComboBox* comboBox_cmd = nullptr;
    QPushButton* pBtn_editBright = nullptr;
    QLabel* label_startTime = nullptr;
    QTimeEdit* pEdit_statrTime = nullptr;
    QLabel* label_file = nullptr;
    QLineEdit* lineEdit_execFile = nullptr;
    QPushButton* pBtn_selectFile = nullptr;
    QCustomPlot* widget_tempPlot = nullptr;
    QGroupBox* groupBox_setData = nullptr;
    QRadioButton* radioBtn_everyDate = nullptr;
    QRadioButton* radioBtn_limitDate = nullptr;
    QLabel* label_sd = nullptr;
    QDateEdit* dateEdit_start = nullptr;
    QLabel* label_ed = nullptr;
    QDateEdit* dateEdit_end = nullptr;
    QGroupBox* groupBox_setWeek = nullptr;
    QRadioButton* radioBtn_everyWeek = nullptr;
    QRadioButton* radioBtn_limitWeek = nullptr;
    QPushButton* pBtn_ok = nullptr;
    QPushButton* pBtn_cancel = nullptr;
};
