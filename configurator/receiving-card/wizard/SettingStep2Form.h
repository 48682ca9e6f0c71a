#pragma once

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The form of the wizard's OE-polarity step: the automatic-change box, the two
// statuses, the answer list, Previous, Next and Cancel, at fixed places.
struct SettingStep2Form {
    QGroupBox* groupBox = nullptr;
    QCheckBox* checkBox = nullptr;
    QRadioButton* radioButton = nullptr;
    QRadioButton* radioButton_2 = nullptr;
    QLabel* label = nullptr;
    QComboBox* comboBox = nullptr;
    QPushButton* pushButton = nullptr;
    QPushButton* pushButton_2 = nullptr;
    QPushButton* pushButton_3 = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
