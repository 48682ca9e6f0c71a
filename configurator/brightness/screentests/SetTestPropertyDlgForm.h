#pragma once

class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

// The form of the display test's options: grid line distances and module size,
// OK and Cancel.
struct SetTestPropertyDlgForm {
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_4 = nullptr;
    QSpinBox* spinBox_widthGird = nullptr;
    QSpinBox* spinBox_heightGird = nullptr;
    QSpinBox* spinBox_widthModule = nullptr;
    QSpinBox* spinBox_heightModule = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* btn_ok = nullptr;
    QPushButton* btn_cancel = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
