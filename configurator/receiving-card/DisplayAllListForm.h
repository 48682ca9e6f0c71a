#pragma once

class QDialog;
class QPushButton;
class QTableWidget;

// The form of the list of all receiving cards: the read-only table on the left,
// Detect, Refresh and Close on the right, all placed by fixed geometry.
struct DisplayAllListForm {
    QTableWidget* tableWidget = nullptr;
    QPushButton* btnDetect = nullptr;
    QPushButton* btnReat = nullptr;
    QPushButton* btnClose = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
