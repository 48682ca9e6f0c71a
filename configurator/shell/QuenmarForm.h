#pragma once

class QAction;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QMainWindow;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTableWidget;
class QToolButton;
class QWidget;

// The main window's form: a row of large tool buttons over the table of the
// configured devices, and the System, Screen Test, Language and Help menus.
// Texts in the translation context "Quenmar".
struct QuenmarForm {
    QWidget* centralwidget = nullptr;
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QToolButton* toolButton_ScreenConfig = nullptr;
    QToolButton* toolButton_Brightness = nullptr;
    QToolButton* toolButton_DisplayControl = nullptr;
    QToolButton* toolButton_FunctionCard = nullptr;
    QToolButton* toolButton_testBtn = nullptr;
    QGroupBox* groupBox_Screen_Info = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QTableWidget* tableWidget = nullptr;

    QMenuBar* menubar = nullptr;
    QMenu* menuSystem = nullptr;
    QMenu* menuScreenTest = nullptr;
    QMenu* menuLanguage = nullptr;
    QMenu* menuHelp = nullptr;
    QAction* actionReconnect = nullptr;
    QAction* actionFirmware_Update = nullptr;
    QAction* actionGlobal_Testing = nullptr;
    QAction* actionGrayLevelSetting = nullptr;
    QAction* actionGrayLevelIncrease = nullptr;
    QAction* actionDalmTesting = nullptr;
    QAction* actionGridTesting = nullptr;
    QAction* actionDotArrayTesting = nullptr;
    QAction* actionChineseSimple = nullptr;
    QAction* actionChineseTraditional = nullptr;
    QAction* actionEnglish = nullptr;
    QAction* actionUserManual = nullptr;
    QAction* actionAboutInfo = nullptr;
    QStatusBar* statusbar = nullptr;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};
