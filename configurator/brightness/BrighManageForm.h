#pragma once

class QDialog;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTableWidget;
class QWidget;

// The form of the brightness window: the player-box list with its four buttons
// above, the power group, the brightness scroll bar and Close below.
struct BrighManageForm {
    QGridLayout* gridLayout_4 = nullptr;
    QWidget* widget = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QPushButton* btnSelectAll = nullptr;
    QPushButton* btnInvert = nullptr;
    QPushButton* btnClear = nullptr;
    QPushButton* btnRefresh = nullptr;
    QTableWidget* tableWidget = nullptr;
    QWidget* widget_2 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QGroupBox* groupBox = nullptr;
    QGridLayout* gridLayout = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnShutDown = nullptr;
    QLabel* label = nullptr;
    QScrollBar* scrBrigh = nullptr;
    QPushButton* btnClose = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
