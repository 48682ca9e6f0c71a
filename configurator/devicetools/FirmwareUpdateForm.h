/*
 * Holds pointers to the parts of the card firmware window so that the window's code can reach them
 * by field. One call creates the widgets and fills the pointers, the other only sets texts on
 * widgets that already exist. Forward declarations are enough here because nothing but pointers is
 * kept.
 */
#pragma once

class QGridLayout;
class QGroupBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

// The form of the card firmware window: product line and adapter, the cards
// found, the card kind to write, the image file and the transfer's progress.
struct FirmwareUpdateForm {
    // Null until the setup call has run. The struct deletes nothing: the widgets placed in the
    // window's layouts belong to the window through Qt's parent chain, so no pointer may be used
    // after the window is gone.
    QGridLayout* gridLayout = nullptr;
    QGroupBox* groupBox_ProductSelect = nullptr;
    QRadioButton* radioButton_FrameWireHub = nullptr;
    QRadioButton* radioButton_sendcard = nullptr;
    QRadioButton* radioButton_PlayerBox = nullptr;
    QRadioButton* radioButton_MultiFunCard = nullptr;
    QLabel* label = nullptr;
    QComboBox* comboBox_NetworkCardSelect = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_NetworkSpeed = nullptr;
    QGroupBox* groupBox_CardInformation = nullptr;
    QLabel* label_CardList = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_CardCount = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    QRadioButton* radioButton_RecvCard_Select = nullptr;
    QRadioButton* radioButton_SendCard_Select = nullptr;
    QRadioButton* radioButton_MultiFunCardUpdate = nullptr;
    QPushButton* pushButton_FindCard = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* lineEdit_FilePath = nullptr;
    QPushButton* pushButton_SelectFile = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QLabel* label_5 = nullptr;
    QLabel* label_CardNum = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* label_CardMAC = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* label_CardSoftVersion = nullptr;
    QLabel* label_9 = nullptr;
    QLabel* label_CardDSTSoftVersion = nullptr;
    QLabel* label_4 = nullptr;
    QProgressBar* progressBar_UpdateProgress = nullptr;
    QPushButton* pushButton_Update = nullptr;
    QLabel* label_Warning = nullptr;
    QPushButton* pushButton_Close = nullptr;

    void setupUi(QWidget* window);
    // Needs the setup call first, since it does not check the pointers for null.
    void retranslateUi(QWidget* window);
};
