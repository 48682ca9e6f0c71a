#pragma once

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The form of the set-up wizard's first page: the screen type, the module's
// columns, rows, scan mode, port type and line-decoder option, Next and Cancel.
struct GuideSettingMainPanelForm {
    QGroupBox* groupBox = nullptr;
    QRadioButton* radioButtonSingleColor = nullptr;
    QRadioButton* radioButtonFullColor = nullptr;
    QGroupBox* groupBox_moduleMsg = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QSpinBox* sBox_Column = nullptr;
    QLabel* label_4 = nullptr;
    QComboBox* comboBox_scan = nullptr;
    QLabel* label_3 = nullptr;
    QSpinBox* sBox_Row = nullptr;
    QLabel* label_7 = nullptr;
    QComboBox* comboBox_PortType = nullptr;
    QLabel* label_6 = nullptr;
    QComboBox* comboBox_138 = nullptr;
    QLabel* label_RGB = nullptr;
    QComboBox* comboBox_RGB = nullptr;
    QLabel* label_5 = nullptr;
    QSpinBox* sBox_RowPort = nullptr;
    QCheckBox* checkBox_2 = nullptr;
    QCheckBox* checkBox_3 = nullptr;
    QPushButton* pushButton_2 = nullptr;
    QPushButton* pushButton_3 = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
