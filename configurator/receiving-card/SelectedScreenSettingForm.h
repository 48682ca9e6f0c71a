/*
 * Holds pointers to the pieces of the parameter panel's form, so that the panel can reach each
 * control directly. setupUi creates them on a host widget and ends by writing the texts;
 * retranslateUi then serves every later language change. Until setupUi has run all pointers are
 * null, and the methods use them without checking. The struct has no destructor and frees nothing:
 * the pieces go with the host's widget tree, and the pointers must not be used after that.
 */
#pragma once

// Names are enough for the pointer fields, which keeps the widget headers out of every file that
// includes this one. Code that calls into a widget, or takes the list returned by grayModeTexts,
// has to include the full type.
class QCheckBox;
class QStringList;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpacerItem;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;
class QWidget;

// The form of the receiving-card parameter panel: the box list, the "Scan Board"
// and "Screen Connection" tabs, the senior and save groups and the close row. It
// fills three lists itself (refresh mode, grey mode, hue) and sets them again on
// every retranslation, each then at its first item; every other list, range and
// default comes from the panel. Every object it makes is kept under its object name.
struct SelectedScreenSettingForm {
    // The outer column on the host, from top to bottom: box list, tabs, the senior and save row,
    // the close row.
    QVBoxLayout* verticalLayout_10 = nullptr;
    QTableWidget* tableWidget_boxList = nullptr;
    QTabWidget* tabWidget = nullptr;

    // "Scan Board"
    QWidget* scanBoard_tab = nullptr;
    // Two rows of three cells, each filled by one setup step. Moving a group means changing the
    // cell in its step, not the order of the fields here.
    QGridLayout* gridLayout = nullptr;
    QGroupBox* groupBox_paramSetting = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* ClkFreqComboBox = nullptr;
    QLabel* label_3 = nullptr;
    QComboBox* GrayLevelComboBox = nullptr;
    QLabel* label_10 = nullptr;
    QComboBox* comboxRefresh = nullptr;
    QLabel* label_14 = nullptr;
    QComboBox* comboxGrayMode = nullptr;
    QLabel* label_31 = nullptr;
    QComboBox* comBoxBlanking = nullptr;
    QLabel* label_4 = nullptr;
    QHBoxLayout* horizontalLayout_7 = nullptr;
    QScrollBar* pScrollBar_Luminance = nullptr;
    QLineEdit* lineEdit_Luminance = nullptr;
    QLabel* label_8 = nullptr;
    QHBoxLayout* horizontalLayout_8 = nullptr;
    QScrollBar* pScrollBar_gamma = nullptr;
    QLineEdit* lineEdit_gamma = nullptr;

    QGroupBox* groupBox_UnixBoxSetting = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QLabel* label_12 = nullptr;
    QComboBox* ScreenTypeComboBox = nullptr;
    QLabel* label_17 = nullptr;
    QComboBox* ScanModeComboBox = nullptr;
    QLabel* label_28 = nullptr;
    QComboBox* comBox_lineType = nullptr;
    QLabel* label_15 = nullptr;
    QComboBox* DataReverseComboBox = nullptr;
    QLabel* label_16 = nullptr;
    QComboBox* OEPolarityComboBox = nullptr;
    QLabel* label_21 = nullptr;
    QComboBox* LineModeComboBox = nullptr;
    QLabel* label_9 = nullptr;
    QComboBox* comBox_colorOrder = nullptr;

    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    QGroupBox* groupBox_screenSetting = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QLabel* label_30 = nullptr;
    QSpinBox* spinBoxScreenWidth = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QLabel* label_32 = nullptr;
    QSpinBox* spinBoxScreenHeight = nullptr;
    QGroupBox* groupBox_shutDown = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QRadioButton* radioButton_setBlackScreen = nullptr;
    QRadioButton* radioButton_setLastFrame = nullptr;
    QGroupBox* groupBox_virtualScreen = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QCheckBox* checkBox_virtualScreen = nullptr;
    QComboBox* combox_color1 = nullptr;
    QComboBox* combox_color2 = nullptr;
    QComboBox* combox_color3 = nullptr;
    QComboBox* combox_color4 = nullptr;

    QGroupBox* groupBox_performance = nullptr;
    QHBoxLayout* horizontalLayout_17 = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    QCheckBox* checkBox_CustomSize = nullptr;
    QHBoxLayout* horizontalLayout_12 = nullptr;
    QLabel* label_20 = nullptr;
    QSpinBox* editloadW = nullptr;
    QHBoxLayout* horizontalLayout_13 = nullptr;
    QLabel* label_22 = nullptr;
    QSpinBox* editloadH = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    QVBoxLayout* verticalLayout_6 = nullptr;
    QHBoxLayout* horizontalLayout_14 = nullptr;
    QLabel* label_24 = nullptr;
    // One of three figures, with labelMinOE and editRefreshRate, that are plain labels and are set
    // back to "0" by every retranslateUi.
    QLabel* labelBreightness = nullptr;
    QLabel* label_27 = nullptr;
    QHBoxLayout* horizontalLayout_15 = nullptr;
    QLabel* label_25 = nullptr;
    QLabel* labelMinOE = nullptr;
    QLabel* label_26 = nullptr;
    QHBoxLayout* horizontalLayout_16 = nullptr;
    QLabel* label_23 = nullptr;
    QLabel* editRefreshRate = nullptr;
    QLabel* label_29 = nullptr;

    QGroupBox* groupBox_colorTemperature = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout_11 = nullptr;
    QLabel* label_33 = nullptr;
    // Its index survives a retranslation and its signals are blocked meanwhile, unlike those of
    // comboxRefresh and comboxGrayMode.
    QComboBox* comboBoxHue = nullptr;
    QHBoxLayout* horizontalLayout_6 = nullptr;
    QLabel* label_5 = nullptr;
    QScrollBar* pScrollBar_red = nullptr;
    QLineEdit* lineEdit_red = nullptr;
    QHBoxLayout* horizontalLayout_9 = nullptr;
    QLabel* label_6 = nullptr;
    QScrollBar* pScrollBar_green = nullptr;
    QLineEdit* lineEdit_green = nullptr;
    QHBoxLayout* horizontalLayout_10 = nullptr;
    QLabel* label_7 = nullptr;
    QScrollBar* pScrollBar_blue = nullptr;
    QLineEdit* lineEdit_blue = nullptr;

    QGroupBox* groupBox = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QPushButton* btnAdvanced = nullptr;
    QPushButton* btnDataGroupSwap = nullptr;
    QPushButton* btnCustomUnitBox = nullptr;

    // "Screen Connection": the panel puts the connection editor into the grid.
    QWidget* screenConnection_tab = nullptr;
    // Has no margins or spacing, so whatever is put into it fills the page up to the edge.
    QGridLayout* gridLayout_screenConnect = nullptr;

    QHBoxLayout* horizontalLayout_20 = nullptr;
    QGroupBox* groupBox_senior = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    // The only button of its group with a least size, worked out anew for each language.
    QPushButton* btnIntelligent = nullptr;
    QPushButton* btnFleely = nullptr;
    QPushButton* btn_paraReadback = nullptr;
    QGroupBox* groupBox_save = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* btnLoad = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnSendCard = nullptr;
    QPushButton* btnSaveCard = nullptr;

    QHBoxLayout* horizontalLayout_19 = nullptr;
    // Spacers are layout items and not widgets, so they have no object name and cannot be found as
    // children of the host; these fields are the way to reach them.
    QSpacerItem* horizontalSpacer = nullptr;
    QLabel* label_warning = nullptr;
    QSpacerItem* horizontalSpacer_2 = nullptr;
    QPushButton* btnClose = nullptr;
    QSpacerItem* horizontalSpacer_3 = nullptr;

    // Call it once per host, before anything else here except the static grayModeTexts. Lists that
    // the form does not fill are empty afterwards, so the panel has to fill them before it selects
    // an item.
    void setupUi(QWidget* host);
    // Call it after the new translator is installed, then restore what it resets: the performance
    // figures and the choices of refresh and grey mode.
    void retranslateUi(QWidget* host);
    // The six grey modes, "Highest Brightness" to "Highest Refresh Rate".
    static QStringList grayModeTexts();

private:
    // These steps are private because they depend on each other's results. This one has to run
    // first, and only setupUi calls them, in the order listed.
    void setupBoxListAndTabs(QWidget* host);
    void setupParameters();
    void setupUnitBoard();
    void setupScreenGroups();
    void setupPerformance();
    void setupColourTemperature();
    void setupAdvanced();
    void setupSeniorAndSave(QWidget* host);
    void setupCloseRow(QWidget* host);
    // The senior and save groups at their least sizes, and larger where their texts need it.
    void keepSeniorAndSaveWhole();
    // Called by retranslateUi alone, because the entries are translated texts and have to be
    // replaced together with the captions.
    void refillLists();
};
