/*
 * Gives the sending-card page named access to its widgets. The members are plain pointers, null
 * until setupUi() has created the widgets on the page's widget; after that Qt's parent tree owns
 * them, and the struct deletes nothing. The page then reads and sets the controls through these
 * members, and retranslateUi() can write the captions again at any later time.
 */
#pragma once

#include <QList>

// Pointers need no more than these declarations; a source that calls into a widget includes its Qt
// header itself.
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QWidget;

// The form of the sending-card settings page: the card table, the display
// mode, the two output areas, the rotation, and the brightness, sync, address
// and audio groups.
struct SendingBoardSettingForm {
    // "Send Card Display Mode"
    QGroupBox* groupBox = nullptr;
    QLabel* label_6 = nullptr;
    // A value, not a caption: retranslateUi() leaves it and labelResolution alone.
    QLabel* labelResolutionOut = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* labelResolution = nullptr;
    QPushButton* btnRefresh = nullptr;
    QCheckBox* checkAdvanced = nullptr;
    QCheckBox* checkBox_screenSize = nullptr;
    QTableWidget* tableWidget = nullptr;

    // "Set the board display mode"
    QGroupBox* sendcard_groupBox = nullptr;
    QCheckBox* zoom_checkbox = nullptr;
    QLabel* label_13 = nullptr;
    // Allows 0 to 2048, as does the height box; under zoom, sizes below 64 are sent as 0.
    QSpinBox* scr_width_spinBox = nullptr;
    QLabel* label_12 = nullptr;
    QSpinBox* scr_height_spinBox = nullptr;
    QLabel* label_14 = nullptr;
    QLabel* label_scr_width_ratio = nullptr;
    QLabel* label_16 = nullptr;
    QLabel* label_scr_height_ratio = nullptr;
    QWidget* layoutSendImage = nullptr;
    QLabel* label_4 = nullptr;
    // Checked sends no-signal mode 0; otherwise 1 is sent.
    QRadioButton* radioBtnBlack = nullptr;
    QRadioButton* radioBtnImage = nullptr;
    QLabel* label_7 = nullptr;
    QLineEdit* editImageFile = nullptr;
    QPushButton* btnBrowse = nullptr;
    QPushButton* btnSend = nullptr;
    QWidget* layoutSendResolution = nullptr;
    QLabel* label_5 = nullptr;
    QComboBox* comboxResolution = nullptr;
    QCheckBox* checkCustom = nullptr;
    QSpinBox* spinBoxWidth = nullptr;
    QLabel* label_3 = nullptr;
    QSpinBox* spinBoxHeight = nullptr;
    QLabel* labelRefreshRate = nullptr;
    // Holds numbers without a unit, since the text is converted to an integer.
    QComboBox* comboxRefreshRate = nullptr;
    QLabel* labelHZ = nullptr;

    // "LED Screen Setting"
    QGroupBox* led_screen_groupBox = nullptr;
    QWidget* widget_net1 = nullptr;
    QLabel* label_15 = nullptr;
    QLabel* label_9 = nullptr;
    // Starts allow 0 to 2048 and sizes 32 to 2048, in both area rows.
    QSpinBox* spinBox_Net1_start_x = nullptr;
    QLabel* label_11 = nullptr;
    QSpinBox* spinBox_Net1_start_y = nullptr;
    QLabel* label_17 = nullptr;
    QSpinBox* spinBox_Net1_Width = nullptr;
    QLabel* label_18 = nullptr;
    QSpinBox* spinBox_Net1_Height = nullptr;
    QWidget* widget_net2 = nullptr;
    QLabel* label_20 = nullptr;
    QLabel* label_10 = nullptr;
    QSpinBox* spinBox_Net2_start_x = nullptr;
    QLabel* label_21 = nullptr;
    QSpinBox* spinBox_Net2_start_y = nullptr;
    QLabel* label_22 = nullptr;
    QSpinBox* spinBox_Net2_Width = nullptr;
    QLabel* label_24 = nullptr;
    QSpinBox* spinBox_Net2_Height = nullptr;

    // "Screen rotate"
    QGroupBox* groupBox_rotation = nullptr;
    QLabel* label = nullptr;
    QRadioButton* radioButton_d0 = nullptr;
    QLabel* label_d0 = nullptr;
    QRadioButton* radioButton_d90 = nullptr;
    QLabel* label_d90 = nullptr;
    QRadioButton* radioButton_d180 = nullptr;
    QLabel* label_d180 = nullptr;
    QRadioButton* radioButton_d270 = nullptr;
    QLabel* label_d270 = nullptr;

    QFrame* frame = nullptr;
    QGroupBox* brightnessled_groupBox = nullptr;
    QPushButton* btn_map = nullptr;
    QLabel* label_23 = nullptr;
    QGroupBox* groupBox_SyncOpartion = nullptr;
    QCheckBox* send_card_sync_enable = nullptr;
    // When checked, "Set" sends frame sync as off, and a load above 650,000 points passes the area
    // check.
    QCheckBox* send_card_intraval_frame_out = nullptr;
    QGroupBox* changeAddr_groupBox = nullptr;
    QSpinBox* spinBoxSendCardAddr = nullptr;
    QPushButton* btnSetCardAddr = nullptr;
    QGroupBox* groupBox_audio = nullptr;
    QCheckBox* checkBox_audioEnable = nullptr;
    QLabel* label_25 = nullptr;
    QPushButton* btnSet = nullptr;

    // To be called once, before any other use of the form; it also writes the texts.
    void setupUi(QWidget* form);
    // Needs the widgets from setupUi().
    void retranslateUi(QWidget* form);

    // The display-size boxes, their ratio labels and their captions, which the
    // zoom switch enables together.
    QList<QWidget*> zoomControls() const;
};
