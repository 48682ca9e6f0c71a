/*
 * Gathers the widget pointers of one form in a plain struct, with two methods that both take the
 * editor widget the form belongs to. Every pointer starts null and the struct has no destructor,
 * so it never deletes a widget itself, and a pointer is of no use until a widget has been assigned
 * to it.
 */
#pragma once

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;
class QWidget;

// The form "StandardSetting" of the standard connection grid, built in code;
// every control carries the object name it is found by.
struct StandardSettingForm {
    QGroupBox* groupBox = nullptr;
    QLabel* label = nullptr;
    QSpinBox* editX = nullptr;
    QSpinBox* editY = nullptr;
    QCheckBox* checkBox_insertOrextract = nullptr;
    QFrame* frame_3 = nullptr;
    QWidget* widget_2 = nullptr;
    QComboBox* comboBox_insertColumn = nullptr;
    QSpinBox* spinBox_columnCount = nullptr;
    QComboBox* comboBox_insertRow = nullptr;
    QSpinBox* spinBox_rowCount = nullptr;

    QGroupBox* groupBox_5 = nullptr;
    QLineEdit* edit_curCardId = nullptr;
    QSpinBox* editWidth = nullptr;
    QSpinBox* editHeight = nullptr;
    QPushButton* btnSizeAll = nullptr;
    QPushButton* btnSizePort = nullptr;

    QGroupBox* groupBox_port = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    // Indexes run from 0 while the names run from 1: btnSend[0] is btnSend1 and btnSend[9] is
    // btnSend10. The braces start every entry at null, and the other two arrays follow the same
    // pattern.
    std::array<QToolButton*, 10> btnSend{}; // btnSend1 to btnSend10
    QGroupBox* groupBox_4 = nullptr;
    std::array<QToolButton*, 4> btnPort{}; // btnPort1 to btnPort4

    QFrame* frame = nullptr;
    QPushButton* btnClearPort = nullptr;
    QPushButton* btnBack = nullptr;

    QTableWidget* tableWidget = nullptr;

    QGroupBox* groupBox_6 = nullptr;
    std::array<QToolButton*, 8> btn_Connect{}; // btn_Connect1 to btn_Connect8

    QSpinBox* editColumns = nullptr;
    QSpinBox* editRows = nullptr;
    QPushButton* btnResetAll = nullptr;
    QCheckBox* checkBoxBlank = nullptr;
    QCheckBox* checkBoxLine = nullptr;

    void setupUi(QWidget* editor);
    void retranslateUi(QWidget* editor);

private:
    // Only the struct's own methods can reach these labels, whereas label above is open to every
    // user of the form.
    QLabel* m_location = nullptr;
    QLabel* m_x = nullptr;
    QLabel* m_y = nullptr;
    QLabel* m_columnCount = nullptr;
    QLabel* m_rowCount = nullptr;
    QLabel* m_currentId = nullptr;
    QLabel* m_width = nullptr;
    QLabel* m_height = nullptr;
    QLabel* m_columns = nullptr;
    QLabel* m_rows = nullptr;
};
