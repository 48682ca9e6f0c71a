#pragma once

class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

// The form of the output-area picker: start x, start y, width and height spin
// boxes, "Select Area", OK and Cancel.
struct PlayWinPrintForm {
    QPushButton* btnSelect = nullptr;
    QLabel* label = nullptr;
    QSpinBox* spinStartX = nullptr;
    QLabel* label_2 = nullptr;
    QSpinBox* spinStartY = nullptr;
    QLabel* label_3 = nullptr;
    QSpinBox* spinWidth = nullptr;
    QLabel* label_4 = nullptr;
    QSpinBox* spinHeight = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};
