#pragma once

class QComboBox;
class QDialog;
class QLabel;
class QPushButton;

// The form of the wizard's data-polarity step: a note, one choice list, Previous,
// Next and Cancel, at fixed places.
struct GuidSelectForm {
    QLabel* label = nullptr;
    QComboBox* comboBox = nullptr;
    QPushButton* btnUp = nullptr;
    QPushButton* btnDown = nullptr;
    QPushButton* btnCancel = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
