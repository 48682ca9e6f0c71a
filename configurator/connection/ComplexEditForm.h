#pragma once

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

// The form "ComplexEdit" of the dialog that adds or edits one receiving card of
// the complex connection editor: sending card, port, card number and rectangle,
// at fixed places. Its controls sit on one page laid on the dialog, so that
// deleting the form takes them all off again and the dialog can carry the next form.
struct ComplexEditForm {
    std::array<QLabel*, 7> labels{}; // label to label_7
    QSpinBox* spinBoxX = nullptr;
    QSpinBox* spinBoxWidth = nullptr;
    QSpinBox* spinBoxHeight = nullptr;
    QSpinBox* spinBoxY = nullptr;
    QSpinBox* spinBoxScan = nullptr;
    QComboBox* comboxSend = nullptr;
    QComboBox* comboxPort = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    ComplexEditForm() = default;
    ComplexEditForm(const ComplexEditForm&) = delete;
    ComplexEditForm& operator=(const ComplexEditForm&) = delete;
    ~ComplexEditForm();

    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);

private:
    QWidget* m_page = nullptr;
};
