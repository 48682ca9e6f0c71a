#pragma once

#include <array>

class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

// One tab of the production test panel, sending or receiving card: the one-key,
// find-or-apply and communication-test buttons on top, below them the colour
// test and a grid of pattern choices (rows pure colour, Dalm, grid; columns red,
// green, blue, white) that exclude each other within the tab.
struct ProductTestCardTab {
    enum Pattern { Pure, Dalm, Grid };
    enum Colour { Red, Green, Blue, White };

    QWidget* tab = nullptr;
    QHBoxLayout* topRow = nullptr;
    QPushButton* oneKey = nullptr;
    QPushButton* findOrApply = nullptr;
    QGroupBox* communication = nullptr;
    QPushButton* quick = nullptr;
    QPushButton* longTime = nullptr;
    QGroupBox* colourRow = nullptr;
    QPushButton* colourTest = nullptr;
    QGroupBox* patterns = nullptr;
    QGridLayout* patternGrid = nullptr;
    std::array<QLabel*, 3> patternLabels{};
    std::array<std::array<QRadioButton*, 4>, 3> patternButtons{}; // [Pattern][Colour]
};

// The form of the production test panel: the two card tabs, the parameter-file
// row, the message box and the communication-test lamp, and "Close".
struct ProductTestForm {
    QVBoxLayout* verticalLayout_4 = nullptr;
    QTabWidget* tabWidget = nullptr;
    ProductTestCardTab sendcard;
    ProductTestCardTab receive;
    QLabel* attr_file_label = nullptr;
    QLineEdit* lineEdit = nullptr;
    QToolButton* btn_loadFile = nullptr;
    QLabel* msg_label = nullptr;
    QPlainTextEdit* msg_plainTextEdit = nullptr;
    QWidget* widget = nullptr;
    QLabel* label_10 = nullptr;
    QFrame* frame = nullptr;
    QLabel* lab_result = nullptr;
    QPushButton* Close_Btn = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};
