#pragma once

class QDialog;
class QHBoxLayout;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

// The form of the search progress dialog: five-step bar, log, "Close" and "Stop".
struct FindUpdateDialogForm {
    QVBoxLayout* verticalLayout = nullptr;
    QProgressBar* cardUpdateProgressBar = nullptr;
    QTextEdit* textEdit = nullptr;
    QHBoxLayout* buttonLine = nullptr;
    QPushButton* pBtnClose = nullptr;
    QPushButton* pBtnReatch = nullptr;

    void setupUi(QDialog* dialog);
    // The title and "Close"; the second button's text is the dialog's.
    void retranslateUi(QDialog* dialog);
};
