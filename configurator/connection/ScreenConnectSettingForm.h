#pragma once

class QCheckBox;
class QFrame;
class QGridLayout;
class QWidget;

// The form "ScreenConnectSetting" of one screen's connection: a frame with the
// "Display Connect" check box above the place where the shown editor sits.
struct ScreenConnectSettingForm {
    QFrame* frame = nullptr;
    QCheckBox* checkBoxDisplayConnect = nullptr;
    QWidget* widget_screen = nullptr;
    QGridLayout* gridLayout_screen = nullptr;

    void setupUi(QWidget* screen);
    void retranslateUi(QWidget* screen);
};
