#pragma once

class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QPushButton;

// The form of the read-back selection: sending card and port, receiving card and
// parameter type, and the Readback button.
struct ReadbackScreenParaDlgForm {
    QFrame* frame_3 = nullptr;
    QFrame* frame_sendCard = nullptr;
    QLabel* label = nullptr;
    QComboBox* comboBox_sendCard = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* comboBox_port = nullptr;
    QFrame* frame_reacvCard = nullptr;
    QLabel* label_3 = nullptr;
    QComboBox* comboBox_recvCard = nullptr;
    QLabel* label_4 = nullptr;
    QComboBox* comboBox_paraType = nullptr;
    QPushButton* pushButton_readBack = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
