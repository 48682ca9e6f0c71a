#pragma once

class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;

// The small browse-and-update box of the card firmware: progress, card
// labels, a log, the file row and Stop, Firmware Update and Close. Whoever
// builds it into a dialog wires the buttons.
struct CardwareUpdateDialogForm {
    QProgressBar* cardUpdateProgressBar = nullptr;
    QLabel* cardMACLabel = nullptr;
    QLabel* cardSoftVersionLabel = nullptr;
    QLabel* cardDSTSoftVersionLabel = nullptr;
    QLabel* cardHWVersionLabel = nullptr;
    QTextEdit* textEdit = nullptr;
    QLabel* label = nullptr;
    QLineEdit* lineEdit = nullptr;
    QPushButton* chackButton = nullptr;
    QPushButton* reatchButton = nullptr;
    QPushButton* updateButton = nullptr;
    QPushButton* closeButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
