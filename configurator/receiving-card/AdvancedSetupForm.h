#pragma once

class MyComboBox;
class QCheckBox;
class QComboBox;
class QCustomPlot;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

// The form of the advanced driver-chip dialog: the chip, the clock window with its
// plot, the latch width with the strobe and break plot, the output expansion with
// its mirror, OK and Close. The fraction labels hold placeholders until the dialog
// binds a record.
struct AdvancedSetupForm {
    QFrame* frame = nullptr;
    QCheckBox* checkBox = nullptr;
    QLabel* label = nullptr;
    MyComboBox* comboBox_driverChip = nullptr;
    QCheckBox* checkBox_Use_D31_For_E = nullptr;

    QGroupBox* groupBox_duty = nullptr;
    QCustomPlot* clock_plot = nullptr;
    QLabel* label_5 = nullptr;
    QSlider* slider_start_clk = nullptr;
    QLabel* label_s_clock = nullptr;
    QLabel* label_6 = nullptr;
    QSlider* slider_end_clk = nullptr;
    QLabel* label_e_clock = nullptr;

    QGroupBox* groupBox_phase = nullptr;
    QLabel* label_7 = nullptr;
    QSpinBox* spinBox_lockWidth = nullptr;
    QCustomPlot* lock_plot = nullptr;
    QLabel* label_8 = nullptr;
    QSlider* slider_start_lock = nullptr;
    QLabel* label_s_lock = nullptr;
    QLabel* label_9 = nullptr;
    QSlider* slider_end_lock = nullptr;
    QLabel* label_e_lock = nullptr;
    QLabel* label_10 = nullptr;
    QSlider* slider_break_time = nullptr;
    QLabel* label_break = nullptr;

    QGroupBox* groupBox_bisect = nullptr;
    QLabel* label_4 = nullptr;
    QComboBox* cBoxPut = nullptr;
    QCheckBox* checkBox_RightMirror = nullptr;

    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    void setupUi(QDialog* dialog);
    // Refills "Expand output:" with its signals blocked and its entry kept, so a
    // bound record's output code survives a change of language.
    void retranslateUi(QDialog* dialog);
};
