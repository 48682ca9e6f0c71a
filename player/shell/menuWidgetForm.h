#pragma once

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The form of the title bar: icon, title, the menu area, a filler and the
// minimise and close buttons, left to right.
struct menuWidgetForm {
    // The title's width when its text fits.
    static constexpr int kTitleWidth = 80;

    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label_icon = nullptr;
    QLabel* label_title = nullptr;
    QWidget* widget_menubar = nullptr;
    QGridLayout* menuLayout = nullptr;
    QWidget* widget = nullptr;
    QPushButton* pBtn_min = nullptr;
    QPushButton* pBtn_close = nullptr;

    void setupUi(QWidget* menu);
    void retranslateUi(QWidget* menu);
};
