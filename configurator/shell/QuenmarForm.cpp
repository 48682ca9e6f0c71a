/*
 * Builds the widgets, actions and menus of the main window in code and keeps pointers to them for
 * the window class to connect. setupUi creates everything without visible words and ends with
 * retranslateUi, which supplies them all. The same retranslateUi runs again on each language
 * change, so creation and text must stay apart: a new widget gets its object in the first and its
 * words in the second.
 */
#include "QuenmarForm.h"

#include "FormParts.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>

namespace {

constexpr int kIconSide = 52;
constexpr int kToolButtonMinimumWidth = 90;
// Sets the table's column count, the number of header items and the size of the header text array
// together.
constexpr int kColumns = 4;

// Looks the text up in the "Quenmar" translation context. Without a matching translation
// QCoreApplication::translate returns the English source text, so changing a source text also
// detaches it from its translations.
QString mainText(const char* text)
{
    return QCoreApplication::translate("Quenmar", text);
}

// Gives the main window's tool buttons one look: icon above the text, flat until the mouse is over
// them. The text itself comes later from retranslateUi.
QToolButton* toolButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = FormParts::named<QToolButton>(parent, QLatin1String(name));
    button->setMinimumWidth(kToolButtonMinimumWidth);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(kIconSide, kIconSide));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    return button;
}

// The window becomes the parent and so deletes the action; menus that list it do not own it.
QAction* action(QMainWindow* window, const char* name)
{
    auto* made = new QAction(window);
    made->setObjectName(QLatin1String(name));
    return made;
}

QMenu* menu(QMenuBar* bar, const char* name)
{
    auto* made = FormParts::named<QMenu>(bar, QLatin1String(name));
    // Being a child of the bar does not make a menu appear in it; adding its menuAction does. The
    // order of the calls to this helper is therefore the order of the menus from left to right.
    bar->addAction(made->menuAction());
    return made;
}

} // namespace

void QuenmarForm::setupUi(QMainWindow* window)
{
    window->setObjectName(QStringLiteral("Quenmar"));
    // The main window fixes its size to the one in force after setupUi, so this is the place that
    // decides how large it is.
    window->resize(605, 315);
    window->setIconSize(QSize(kIconSide, kIconSide));
    window->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    centralwidget = FormParts::named<QWidget>(window, QStringLiteral("centralwidget"));
    // Passing the widget to the constructor installs the layout on it.
    gridLayout = new QGridLayout(centralwidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    // Created without a parent; addLayout below hands it to gridLayout, which then owns it.
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    toolButton_ScreenConfig = toolButton(centralwidget, "toolButton_ScreenConfig", ":/images/screenconfig.png");
    toolButton_Brightness = toolButton(centralwidget, "toolButton_Brightness", ":/images/brightness.png");
    toolButton_DisplayControl =
        toolButton(centralwidget, "toolButton_DisplayControl", ":/images/displaycontrol.png");
    toolButton_FunctionCard = toolButton(centralwidget, "toolButton_FunctionCard", ":/images/functioncard.png");
    // Shares the function card's icon; the main window hides this button right after setup.
    toolButton_testBtn = toolButton(centralwidget, "toolButton_testBtn", ":/images/functioncard.png");
    // The order in this list is the order of the buttons on the row.
    for (QToolButton* button : {toolButton_ScreenConfig, toolButton_Brightness, toolButton_DisplayControl,
                                toolButton_FunctionCard, toolButton_testBtn})
        horizontalLayout->addWidget(button);
    // The expanding spacer after the last button takes the spare width and keeps the buttons
    // together on the left.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(horizontalLayout, 0, 0);

    groupBox_Screen_Info = FormParts::named<QGroupBox>(centralwidget, QStringLiteral("groupBox_Screen_Info"));
    groupBox_Screen_Info->setMinimumHeight(170);
    gridLayout_2 = new QGridLayout(groupBox_Screen_Info);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    tableWidget = FormParts::named<QTableWidget>(groupBox_Screen_Info, QStringLiteral("tableWidget"));
    tableWidget->setColumnCount(kColumns);
    // A new table has no header items, and horizontalHeaderItem returns null for a column without
    // one. They are created here, still empty, because retranslateUi calls setText on each.
    for (int column = 0; column < kColumns; ++column)
        tableWidget->setHorizontalHeaderItem(column, new QTableWidgetItem);
    gridLayout_2->addWidget(tableWidget, 0, 0);
    gridLayout->addWidget(groupBox_Screen_Info, 1, 0);
    window->setCentralWidget(centralwidget);

    // The actions must exist before the menus below list them. Their object names repeat the
    // member names.
    actionReconnect = action(window, "actionReconnect");
    actionFirmware_Update = action(window, "actionFirmware_Update");
    actionGlobal_Testing = action(window, "actionGlobal_Testing");
    actionGrayLevelSetting = action(window, "actionGrayLevelSetting");
    actionGrayLevelIncrease = action(window, "actionGrayLevelIncrease");
    actionDalmTesting = action(window, "actionDalmTesting");
    actionGridTesting = action(window, "actionGridTesting");
    actionDotArrayTesting = action(window, "actionDotArrayTesting");
    actionChineseSimple = action(window, "actionChineseSimple");
    actionChineseTraditional = action(window, "actionChineseTraditional");
    actionEnglish = action(window, "actionEnglish");
    actionUserManual = action(window, "actionUserManual");
    actionAboutInfo = action(window, "actionAboutInfo");

    menubar = FormParts::named<QMenuBar>(window, QStringLiteral("menubar"));
    menuSystem = menu(menubar, "menuSystem");
    menuScreenTest = menu(menubar, "menuScreenTest");
    menuLanguage = menu(menubar, "menuLanguage");
    menuHelp = menu(menubar, "menuHelp");
    // The order within each list is the order shown in the menu.
    menuSystem->addActions({actionReconnect, actionFirmware_Update});
    menuScreenTest->addAction(actionGlobal_Testing);
    // Sets the global test apart from the five pattern tests that follow.
    menuScreenTest->addSeparator();
    menuScreenTest->addActions(
        {actionGrayLevelSetting, actionGrayLevelIncrease, actionDalmTesting, actionGridTesting, actionDotArrayTesting});
    menuLanguage->addActions({actionChineseSimple, actionChineseTraditional, actionEnglish});
    menuHelp->addActions({actionUserManual, actionAboutInfo});
    // The window takes ownership of the bar, as it does of the central widget and the status bar.
    window->setMenuBar(menubar);

    statusbar = FormParts::named<QStatusBar>(window, QStringLiteral("statusbar"));
    window->setStatusBar(statusbar);
    // Has to come last: it reaches through the pointers assigned above, and one not yet set would
    // be used as it is.
    retranslateUi(window);
}

// Sets words only and creates nothing, so it can be repeated at any time; the table's rows are
// left alone and the main window asks the hub for them again.
void QuenmarForm::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(mainText("Quenmar"));
    toolButton_ScreenConfig->setText(mainText("Screen Config"));
    toolButton_Brightness->setText(mainText("Brightness"));
    toolButton_DisplayControl->setText(mainText("Display Control"));
    toolButton_FunctionCard->setText(mainText("Function Card"));
    toolButton_testBtn->setText(mainText("Test"));
    groupBox_Screen_Info->setTitle(mainText("LED Screen Info"));
    // The position in this array is the column number, and the comma-separated fields of a summary
    // line land in the same order: field 0 under "Communicate Port", field 3 under "Version". When
    // kColumns grows, a text must be added here too, or the new entry is a null pointer.
    const char* const headers[kColumns] = {"Communicate Port", "Device", "Count", "Version"};
    for (int column = 0; column < kColumns; ++column)
        tableWidget->horizontalHeaderItem(column)->setText(mainText(headers[column]));
    menuSystem->setTitle(mainText("System"));
    menuScreenTest->setTitle(mainText("Screen Test"));
    menuLanguage->setTitle(mainText("Language"));
    menuHelp->setTitle(mainText("Help"));
    actionReconnect->setText(mainText("Reconnect"));
    actionFirmware_Update->setText(mainText("Firmware Update"));
    actionGlobal_Testing->setText(mainText("Global Testing"));
    actionGrayLevelSetting->setText(mainText("Gray Level Setting"));
    actionGrayLevelIncrease->setText(mainText("Gray Level Increase Progressively"));
    actionDalmTesting->setText(mainText("Dalm Testing"));
    actionGridTesting->setText(mainText("Grid Testing"));
    actionDotArrayTesting->setText(mainText("Dot Array Testing"));
    actionChineseSimple->setText(mainText("Chinese(Simple)"));
    actionChineseTraditional->setText(mainText("Chinese(Traditional)"));
    actionEnglish->setText(mainText("English"));
    actionUserManual->setText(mainText("User Manual"));
    actionAboutInfo->setText(mainText("About"));
}
