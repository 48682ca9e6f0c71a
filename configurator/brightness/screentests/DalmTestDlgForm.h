#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// The form of the Dalm test dialog: the three gradual colours in one row, "Close" below.
struct DalmTestDlgForm {
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QRadioButton* radioButton_red = nullptr;
    QRadioButton* radioButton_green = nullptr;
    QRadioButton* radioButton_blue = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QPushButton* pushButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
