#pragma once

class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QPushButton;

// The form of the send selection: parameter group, sending card, port and
// receiving card, each in a frame of its own, and the Send button.
struct SendParaDlgForm {
    QFrame* frame_paraType = nullptr;
    QLabel* label = nullptr;
    QComboBox* comboBox_ParaType = nullptr;
    QFrame* frame_sendCard = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* comboBox_SendCard = nullptr;
    QFrame* frame_port = nullptr;
    QLabel* label_3 = nullptr;
    QComboBox* comboBox_Port = nullptr;
    QFrame* frame_recvCard = nullptr;
    QLabel* label_4 = nullptr;
    QComboBox* comboBox_RecvCard = nullptr;
    QPushButton* btn_send = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
