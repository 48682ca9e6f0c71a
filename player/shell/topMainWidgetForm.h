#pragma once

class QGridLayout;
class QWidget;

// The form of the main window: the menu area, the play area and the edit area,
// one above the other.
struct topMainWidgetForm {
    QGridLayout* gridLayout = nullptr;
    QWidget* widget_menu = nullptr;
    QGridLayout* menuLayout = nullptr;
    QWidget* widget_play = nullptr;
    QGridLayout* playLayout = nullptr;
    QWidget* widget_edit = nullptr;
    QGridLayout* editLayout = nullptr;

    void setupUi(QWidget* hub);
    void retranslateUi(QWidget* hub);
};
