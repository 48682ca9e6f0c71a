#pragma once

class QGridLayout;
class QGroupBox;
class QPushButton;
class QTableWidget;
class QWidget;

// The form of the send-settings panel: the sending-card table and the card
// table, each with its search button.
struct SendSettingDialogForm {
    QGridLayout* outerLayout = nullptr;
    QGroupBox* groupBox = nullptr;
    QGridLayout* gridLayout = nullptr;
    QTableWidget* pTable_sendCard = nullptr;
    QTableWidget* pTable_FuncCard = nullptr;
    QPushButton* pBtn_searchSendCard = nullptr;
    QPushButton* pBtn_searchFuncCard = nullptr;

    void setupUi(QWidget* panel);
    void retranslateUi(QWidget* panel);
};
