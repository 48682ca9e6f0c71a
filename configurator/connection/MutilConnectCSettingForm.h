#pragma once

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

// The form "MutilConnectCSetting" of the multi-screen connection map: the screen
// type and the number of screens in a row over the tabs of the screens.
struct MutilConnectCSettingForm {
    QLabel* labelScreenNum_2 = nullptr;
    QRadioButton* radioButton_standard = nullptr;
    QRadioButton* radioButton_complex = nullptr;
    QLabel* labelScreenNum = nullptr;
    QComboBox* comboxScreenCountSetting = nullptr;
    QPushButton* btnScreenCountSetting = nullptr;
    QCheckBox* checkBoxDisplayConnect = nullptr;
    QTabWidget* tabWidget = nullptr;

    void setupUi(QWidget* map);
    void retranslateUi(QWidget* map);
};
