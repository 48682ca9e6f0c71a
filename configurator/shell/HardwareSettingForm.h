#pragma once

class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;
class QVBoxLayout;
class QWidget;

// The form of the hardware setting dialog: the send-mode choice above the page of
// the chosen mode (network settings, or the sending page that holds the search
// window), and Card Info, Screen Setting and Close below.
struct HardwareSettingForm {
    QGridLayout* gridLayout_3 = nullptr;
    QGroupBox* groupBox_sendMode = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QRadioButton* networkRadioButton = nullptr;
    QRadioButton* SendCardRadioButton = nullptr;
    QRadioButton* MediaCrateRadioButton = nullptr;
    QRadioButton* W1RadioButton = nullptr;
    QWidget* mainWidget = nullptr;
    QGridLayout* mainLayout = nullptr;
    QGroupBox* groupBox_networkSetting = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* netwrokSelectComboBox = nullptr;
    QLabel* label = nullptr;
    QComboBox* comboBox_RefreshRate = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_4 = nullptr;
    QCheckBox* checkBox_AdvanceParas = nullptr;
    QFrame* frame = nullptr;
    QGroupBox* groupBox_printSetting = nullptr;
    QLabel* label_5 = nullptr;
    QSpinBox* spinBox_StartX = nullptr;
    QLabel* label_6 = nullptr;
    QSpinBox* spinBox_StartY = nullptr;
    QLabel* label_7 = nullptr;
    QSpinBox* spinBox_Width = nullptr;
    QLabel* label_8 = nullptr;
    QSpinBox* spinBox_Height = nullptr;
    QTableView* recvCardtableView = nullptr;
    QPushButton* autoDetectPushButton = nullptr;
    QGroupBox* groupBox_SendSetting = nullptr;
    QHBoxLayout* sendsettingLayout = nullptr;
    QPushButton* pBtnCardInfo = nullptr;
    QPushButton* pBtnScreenSetting = nullptr;
    QPushButton* btnClose = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
