#pragma once

class QDialog;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The form of the display test's tip window: the pointer's position, the colour
// under it and four lines of key help, on a light grey box.
struct TipsDialogForm {
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QLabel* label_x = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_y = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_rgb = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label_r = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* label_g = nullptr;
    QLabel* label_9 = nullptr;
    QLabel* label_b = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label_11 = nullptr;
    QLabel* label_12 = nullptr;
    QLabel* label_13 = nullptr;
    QLabel* label_14 = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
