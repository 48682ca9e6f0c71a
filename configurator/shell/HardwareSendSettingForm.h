#pragma once

class QGridLayout;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
class QWidget;

// The form of the sending-card search window: the sending-card table with its Find
// button above the receiving-card area (count table, Find and DisplayAll), which
// starts hidden.
struct HardwareSendSettingForm {
    QVBoxLayout* mainLayout = nullptr;
    QWidget* widget_sendCard = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QTableWidget* sendCardtableWidget = nullptr;
    QPushButton* btnFindSending = nullptr;
    QWidget* widget_recvCard = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QTableWidget* recvCardtableWidget = nullptr;
    QPushButton* btnFindScan = nullptr;
    QPushButton* btnDisplayAll = nullptr;

    void setupUi(QWidget* window);
    void retranslateUi(QWidget* window);
};
