#pragma once

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class QWidget;

// The form of the custom unit-box dialog: the enable box, the grid size and scan
// mode, Back and Reset over the tracing grid, and OK and Cancel.
struct CustomUnitBoxForm {
    QCheckBox* checkBox = nullptr;
    QWidget* widget = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* label = nullptr;
    QSpinBox* spinBoxRow = nullptr;
    QLabel* label_3 = nullptr;
    QSpinBox* spinBoxColumn = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* comboBoxScanMode = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnReset = nullptr;
    QTableView* tableView = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
