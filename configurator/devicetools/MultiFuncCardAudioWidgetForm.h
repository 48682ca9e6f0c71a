#pragma once

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The form of the card audio panel: the audio state icon with "open" and "close".
struct MultiFuncCardAudioWidgetForm {
    QGridLayout* gridLayout_3 = nullptr;
    QGroupBox* groupBox_MultiFuncCard = nullptr;
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* MFCAudioStatus = nullptr;
    QPushButton* pBtn_MFC_Open = nullptr;
    QPushButton* pBtn_MFC_Close = nullptr;

    void setupUi(QWidget* panel);
    // The texts, in the language now chosen.
    void retranslateUi(QWidget* panel);
};
