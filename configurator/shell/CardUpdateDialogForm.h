#pragma once

class QDialog;
class QGridLayout;
class QProgressBar;
class QPushButton;
class QTextEdit;

// The form of the search progress dialog: the bar over the found lines, Close
// and the Stop/Find button below.
struct CardUpdateDialogForm {
    QGridLayout* gridLayout = nullptr;
    QProgressBar* cardUpdateProgressBar = nullptr;
    QTextEdit* textEdit = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* reatchButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
