#pragma once

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
class QWidget;

// The form of the power task table: the list of tasks above the buttons
// Clear Task List, Edit Task and Send.
struct PowerCustomTableForm {
    QGridLayout* gridLayout = nullptr;
    QGroupBox* groupBox = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QTableWidget* tableWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* btn_clearTaskList = nullptr;
    QPushButton* pBtn_editTask = nullptr;
    QPushButton* pBtn_sendTask = nullptr;

    void setupUi(QWidget* table);
    void retranslateUi(QWidget* table);
};
