#pragma once

#include <QList>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

// The form of the power panel: the card clock with "set time" and Refresh, the
// seven channel pictures with Remark and the task button, the choice of manual
// or auto control, and the area that holds either the seven channel rows with
// their open and close buttons or the task table.
struct PowerManagementWidgetForm {
    static constexpr int kChannels = 7;

    QGridLayout* gridLayout_2 = nullptr;
    QGroupBox* groupBox_time = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* pLabel_time = nullptr;
    QPushButton* pBtn_setTime = nullptr;
    QPushButton* pBtn_Refresh = nullptr;
    QGroupBox* groupBox_powerStatus = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QList<QLabel*> channelLabels;   // pLabel_channel1 ... pLabel_channel7
    QPushButton* pBtn_Remark = nullptr;
    QPushButton* pBtn_enablePower = nullptr;
    QRadioButton* radioBtn_manual = nullptr;
    QRadioButton* radioBtn_auto = nullptr;
    QWidget* widget_powerSetting = nullptr;
    QGridLayout* layout_powerSetting = nullptr;
    QGroupBox* groupBox_powerSetting = nullptr;
    QGridLayout* gridLayout = nullptr;
    QList<QLabel*> channelNames;        // label_2 ... label_8
    QList<QPushButton*> startButtons;   // pBtn_Start1 ... pBtn_Start7
    QList<QPushButton*> stopButtons;    // pBtn_Stop1 ... pBtn_Stop7

    void setupUi(QWidget* panel);
    void retranslateUi(QWidget* panel);

private:
    void setupTimeRow(QWidget* panel);
    void setupStatusRow(QWidget* panel);
    void setupModeRow(QWidget* panel);
    void setupChannelRows(QWidget* panel);
};
