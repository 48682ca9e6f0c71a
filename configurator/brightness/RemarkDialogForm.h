#pragma once

class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The form of the channel-name dialog: a device-name row, seven "Power n:" rows
// with a line edit each, and OK and Cancel.
struct RemarkDialogForm {
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_devMac = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label_5 = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_9 = nullptr;
    QLabel* label_10 = nullptr;
    QLineEdit* lineEdit_P1 = nullptr;
    QLineEdit* lineEdit_P2 = nullptr;
    QLineEdit* lineEdit_P3 = nullptr;
    QLineEdit* lineEdit_P4 = nullptr;
    QLineEdit* lineEdit_P5 = nullptr;
    QLineEdit* lineEdit_P6 = nullptr;
    QLineEdit* lineEdit_P7 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pBtn_ok = nullptr;
    QPushButton* pBtn_cancel = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
