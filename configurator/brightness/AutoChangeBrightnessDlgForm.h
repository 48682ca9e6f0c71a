/*
 * Declares the set of widget pointers that the dialog works through, with setupUi to create them
 * and retranslateUi to set their texts. Forward declarations suffice for pointers, so a source
 * file that uses a widget includes that widget's header itself.
 */
#pragma once

class QCheckBox;
class QComboBox;
class QCustomPlot;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QWidget;

// The form of the automatic-brightness dialog: the enable switch, the sensor's
// place, the map as a table (list page) or a plot (graph page), OK and Cancel.
struct AutoChangeBrightnessDlgForm {
    // The pointers are null until setupUi has run and do not own their widgets, which die with the
    // dialog; they must not be used after that.
    QCheckBox* checkBox_enable = nullptr;
    QWidget* widget = nullptr;
    QLabel* label_2 = nullptr;
    QRadioButton* radioButton_MulFuncCard = nullptr;
    QRadioButton* radioButton_SendCard = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QFrame* frame_3 = nullptr;
    QRadioButton* radioButton_list = nullptr;
    QRadioButton* radioButton_graph = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* tab1 = nullptr;
    QWidget* tab2 = nullptr;
    QLabel* label_env_3 = nullptr;
    QComboBox* comboBox_divisionVal = nullptr;
    QLabel* label_env = nullptr;
    QSpinBox* SpinBox_env = nullptr;
    QLabel* label_lm = nullptr;
    QLabel* label = nullptr;
    QSpinBox* spinBox_screen = nullptr;
    QLabel* label_percent = nullptr;
    QPushButton* pushButton_add = nullptr;
    QTableWidget* tableWidget = nullptr;
    QPushButton* pushButton_clearAll = nullptr;
    QPushButton* pushButton_clear = nullptr;
    QLabel* label_note = nullptr;
    QCustomPlot* mapPlot = nullptr;
    QPushButton* pushButton_ok = nullptr;
    QPushButton* pushButton_cancel = nullptr;

    // Expects a dialog without a layout, as a second one cannot be installed over the first.
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
