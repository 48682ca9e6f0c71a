#pragma once

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

// The form of the grid test panel: colour buttons, the colour-change choice and
// the line settings, laid out by their texts.
struct GridTestSettingPanelForm {
    QLabel* label = nullptr;
    QToolButton* toolButton_2 = nullptr;
    QToolButton* toolButton_4 = nullptr;
    QToolButton* toolButton_3 = nullptr;
    QLabel* label_2 = nullptr;
    QToolButton* toolButton = nullptr;
    QGroupBox* groupBox = nullptr;
    QRadioButton* radioButton = nullptr;
    QRadioButton* radioButton_3 = nullptr;
    QRadioButton* radioButton_2 = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* lineEdit = nullptr;
    QLabel* label_4 = nullptr;
    QLineEdit* lineEdit_2 = nullptr;
    QCheckBox* checkBox = nullptr;
    QCheckBox* checkBox_2 = nullptr;
    QCheckBox* checkBox_3 = nullptr;
    QCheckBox* checkBox_4 = nullptr;
    QPushButton* pushButton = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};
