#pragma once

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

// The form of the hot-key pop-up: what plays (act, window, file) above a box that
// lists the global hot keys, keys in cyan and their meanings in yellow.
struct HotkeysMessageForm {
    QLabel* curplayingFraglab = nullptr;
    QLabel* curplayingFraglab_name = nullptr;
    QLabel* curplayingWinlab = nullptr;
    QLabel* curplayingWinlab_name = nullptr;
    QLabel* curplayingFilelab = nullptr;
    QLabel* curplayingFilelab_name = nullptr;
    QGroupBox* hotkeys_groupBox = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* F12_label = nullptr;
    QLabel* F12Use_label = nullptr;
    QLabel* UpDwn_label = nullptr;
    QLabel* UpDwnUse_label = nullptr;
    QLabel* PageUpDwn_label = nullptr;
    QLabel* PageUpDwnUse_label = nullptr;
    QLabel* Space_label = nullptr;
    QLabel* SpaceUse_label = nullptr;
    QLabel* num_label = nullptr;
    QLabel* numUse_label = nullptr;
    QLabel* label_f1 = nullptr;
    QLabel* label_f1showtext = nullptr;

    void setupUi(QWidget* box);
    void retranslateUi(QWidget* box);
};
