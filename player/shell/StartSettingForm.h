/*
 * Holds the widgets of the start-settings panel as public pointers, in the manner of a form
 * generated by Qt's uic. The pointers are null until setupUi() has filled them. Afterwards the
 * widgets belong to their Qt parents, so no pointer may be used once the panel is gone.
 */
#pragma once

// Forward declarations keep the Qt headers out of this one; code that calls a widget includes its
// header itself.
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTimeEdit;
class QTreeWidget;
class QVBoxLayout;
class QWidget;

// The form of the start-settings panel: the section tree on the left and, on
// the right, a scroll area with the five sections one above the other.
struct StartSettingForm {
    QGridLayout* gridLayout = nullptr;
    QTreeWidget* treeWidget = nullptr;
    QScrollArea* mScrollArea = nullptr;
    // Parent of the five section widgets, which verticalLayout stacks.
    QWidget* scrollWidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;

    QWidget* widget_startupSetting = nullptr;
    QLabel* label_startUpSetting = nullptr;
    QCheckBox* checkBox_runBySystem = nullptr;
    QCheckBox* checkBox_autoPlayByStart = nullptr;
    QCheckBox* checkBox_minByStart = nullptr;
    QCheckBox* checkBox_saveOnExit = nullptr;

    QWidget* widget_playSetting = nullptr;
    QLabel* label_playSetting = nullptr;
    QCheckBox* checkBox_usbPlay = nullptr;
    // Contains the next three controls, so hiding or disabling it takes the copy switch along with
    // the folder.
    QWidget* widget_backupUSB = nullptr;
    QCheckBox* checkBox_copyUSB = nullptr;
    QLineEdit* edit_usbBackupDir = nullptr;
    QPushButton* pBtn_usbTempDir = nullptr;
    QCheckBox* checkBox_recordLog = nullptr;
    QWidget* widget_logPath = nullptr;
    QLabel* label_logPath = nullptr;
    QLineEdit* edit_logPath = nullptr;
    QPushButton* pBtn_selectLogPath = nullptr;

    QWidget* widget_screenSetting = nullptr;
    QLabel* label_screenSetting = nullptr;
    QCheckBox* checkBox_topMost = nullptr;
    QCheckBox* checkBox_hideOnStart = nullptr;
    QCheckBox* checkBox_beyondScreen = nullptr;
    QCheckBox* checkBox_allowDrag = nullptr;
    QCheckBox* checkBox_rememberPos = nullptr;
    QCheckBox* checkBox_dragChangeSize = nullptr;

    QWidget* widget_timingSetting = nullptr;
    QLabel* label_timingSetting = nullptr;
    QCheckBox* checkBox_restartOnTime = nullptr;
    QTimeEdit* timeEdit_restart = nullptr;
    QCheckBox* checkBox_backup = nullptr;
    // Contains the two labels and the spin box but not checkBox_backup, so it can be disabled
    // while the switch stays usable.
    QWidget* widget_backup = nullptr;
    QLabel* label_every = nullptr;
    QSpinBox* spinBox_backup = nullptr;
    QLabel* label_minutes = nullptr;
    QGroupBox* groupBox_startOrQuit = nullptr;
    QCheckBox* checkBox_startOnTime = nullptr;
    QTimeEdit* timeEdit_startOnTime = nullptr;
    QCheckBox* checkBox_exitOnTime = nullptr;
    QTimeEdit* timeEdit_exitOnTime = nullptr;
    QLabel* label_note = nullptr;

    QWidget* widget_otherSetting = nullptr;
    QLabel* label_otherSetting = nullptr;
    QCheckBox* checkBox_crashRestart = nullptr;
    QCheckBox* checkBox_hideMouse = nullptr;
    QGroupBox* groupBox_minOption = nullptr;
    QRadioButton* radioButton_minNormal = nullptr;
    QRadioButton* radioButton_minTray = nullptr;

    // Meant for one call on a panel without a layout; another call would build a second set of
    // widgets and point the fields at it.
    void setupUi(QWidget* panel);
    // Needs setupUi() to have run, since it uses the pointers unchecked.
    void retranslateUi(QWidget* panel);

private:
    // These rely on scrollWidget and verticalLayout, so setupUi() calls them once both exist.
    void setupStartupSection();
    void setupPlaySection();
    void setupScreenSection();
    void setupTimingSection();
    void setupOtherSection();
};
