#pragma once

class QCheckBox;
class QComboBox;
class QDialog;
class QPushButton;
class QTableWidget;

// The form of the data-group swap dialog: the enable box and the operation list,
// the table of outputs and data groups, and Send, Apply and Cancel.
struct DataGroupSwapDlgForm {
    QCheckBox* checkBox_enableSwap = nullptr;
    QComboBox* comboBox = nullptr;
    QTableWidget* tableWidget = nullptr;
    QPushButton* btn_send = nullptr;
    QPushButton* btn_applay = nullptr;
    QPushButton* btn_cancle = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
