#pragma once

#include <utility>
#include <vector>

class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// The form of the card monitor panel: four sensor readings with the time they
// arrived, the hidden refresh settings and "Refresh".
struct MultiFuncCardMonitorWidgetForm {
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* groupBox_monitor = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label_tempIcon = nullptr;
    QLabel* label_humidityIcon = nullptr;
    QLabel* label_smokeIcon = nullptr;
    QLabel* label_brightIcon = nullptr;
    QLabel* label_temp = nullptr;
    QLabel* label_humidity = nullptr;
    QLabel* label_smoke = nullptr;
    QLabel* label_brightness = nullptr;
    QLabel* label_getDataTime = nullptr;
    QPushButton* pBtn_setting = nullptr;
    QFrame* frame = nullptr;
    QGroupBox* groupBox_setting = nullptr;
    QCheckBox* checkBox_autoRefresh = nullptr;
    QSpinBox* spinBox_refresh = nullptr;
    QPushButton* pBtn_ok = nullptr;
    QPushButton* pBtn_refresh = nullptr;

    void setupUi(QWidget* panel);
    // The texts, in the language now chosen.
    void retranslateUi(QWidget* panel);

private:
    void addReadingsBox(QWidget* panel);
    void addSettingsBox(QWidget* panel);
    QLabel* addCaption(QWidget* parent, const char* text);

    // The labels that only name what stands beside them, with their source texts.
    std::vector<std::pair<QLabel*, const char*>> m_captions;
};
