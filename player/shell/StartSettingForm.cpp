/*
 * Builds the widgets of the start-settings panel in code and gives them their texts. setupUi()
 * makes the frame and then calls the five section functions; each builds one child of scrollWidget
 * and appends it to verticalLayout, so the order of the calls is the order on screen.
 * retranslateUi() comes last because it writes to widgets that all of them made. Each widget
 * carries the name of its field as object name and ends up owned by a Qt parent below the panel,
 * so nothing is deleted here.
 */
#include "StartSettingForm.h"

#include "Form.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kTitleWidth = 100;
constexpr int kRowHeight = 30;
constexpr int kIndent = 20;

// Hover and selected have equal weight, so for an item in both states the later rule wins: a
// selected item under the mouse keeps its light background and black text. Swapping the two rules
// would change that.
const char* const kTreeStyle =
    "QTreeWidget{background:#8BB6E1;border:none;}"
    "QTreeWidget::item{height:48px;border:none;}"
    "QTreeWidget::item:hover{border-right:1px solid #F0F0F0;background:#BBD8F1;color:#ffffff;}"
    "QTreeWidget::item:selected{background:#F0F0F0;color:#000000;}";

// Style sheets and findChild() find a widget by this object name, so it should stay equal to the
// field's name. The parent may be null, as for scrollWidget, when an owner is set later.
template <class Widget>
Widget* named(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A section: its title label, 100 pixels wide, in column 0 of its grid; a title
// wider than that in the language's words wraps rather than being cut.
QGridLayout* section(QWidget* scrollWidget, QWidget*& widget, const char* name, QLabel*& title,
                     const char* titleName, int titleRow = 0)
{
    // widget and title refer to fields of the form, so both are filled in for the caller. The
    // caller puts its controls in column 1 and beyond, then adds the widget to verticalLayout.
    widget = named<QWidget>(scrollWidget, name);
    auto* grid = new QGridLayout(widget);
    title = named<QLabel>(widget, titleName);
    title->setFixedWidth(kTitleWidth);
    title->setWordWrap(true);
    grid->addWidget(title, titleRow, 0);
    return grid;
}

// Lays out the controls of row, at most 30 pixels high, indented by 20 pixels.
void indentedRow(QWidget* row, std::initializer_list<QWidget*> controls)
{
    row->setMaximumHeight(kRowHeight);
    auto* layout = new QHBoxLayout(row);
    // The style's default margins would be taken out of the 30 pixels of height and squeeze the
    // controls.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(kIndent);
    for (QWidget* control : controls)
        layout->addWidget(control);
}

// Room for the end of a folder's path in a folder field.
int folderWidth(const QLineEdit* edit)
{
    // Measured in the field's font, so the room grows with the text size: an average character of
    // 7 pixels gives 16 * 7 = 112 pixels.
    constexpr int kFolderCharacters = 16;
    return kFolderCharacters * edit->fontMetrics().averageCharWidth();
}

// The format has no AM/PM part, so hours run from 0 to 23 and have no leading zero, as in
// "7:05:09".
QTimeEdit* timeEdit(QWidget* parent, const char* name)
{
    auto* edit = named<QTimeEdit>(parent, name);
    edit->setDisplayFormat(QStringLiteral("h:mm:ss"));
    return edit;
}

} // namespace

void StartSettingForm::setupUi(QWidget* panel)
{
    panel->setObjectName(QStringLiteral("StartSetting"));
    panel->resize(600, 361);
    // Blocks the program's other windows while the panel is open as a window. It has to be set
    // before the panel is shown, since Qt applies a change on a visible window only after it is
    // hidden and shown again.
    panel->setWindowModality(Qt::ApplicationModal);
    gridLayout = new QGridLayout(panel);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);

    treeWidget = named<QTreeWidget>(panel, "treeWidget");
    // The tree takes the focus by mouse click only and is left out of the Tab order.
    treeWidget->setFocusPolicy(Qt::ClickFocus);
    // Without indentation the items, and with them their hover and selection colours, begin at the
    // left edge.
    treeWidget->setIndentation(0);
    treeWidget->setColumnCount(1);
    treeWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    treeWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    treeWidget->header()->setVisible(false);
    // The header still sets the column width while hidden: 120 pixels, kept fixed because the last
    // section does not stretch.
    treeWidget->header()->setDefaultSectionSize(120);
    treeWidget->header()->setStretchLastSection(false);
    treeWidget->setStyleSheet(QLatin1String(kTreeStyle));
    gridLayout->addWidget(treeWidget, 0, 0);

    mScrollArea = named<QScrollArea>(panel, "mScrollArea");
    // As wide as its sections need, which the panel fits it to.
    mScrollArea->setMinimumWidth(400);
    // Lets the scroll area stretch scrollWidget to its viewport; otherwise the sections would keep
    // their own size when the panel grows.
    mScrollArea->setWidgetResizable(true);
    // Made without a parent; setWidget() below hands it to the scroll area, which then owns it.
    scrollWidget = named<QWidget>(nullptr, "scrollWidget");
    verticalLayout = new QVBoxLayout(scrollWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    setupStartupSection();
    setupPlaySection();
    setupScreenSection();
    setupTimingSection();
    setupOtherSection();
    // Called after the layout has been set and filled, because QScrollArea expects the widget's
    // layout to be in place by then.
    mScrollArea->setWidget(scrollWidget);
    gridLayout->addWidget(mScrollArea, 0, 1);

    retranslateUi(panel);
}

void StartSettingForm::setupStartupSection()
{
    QGridLayout* grid = section(scrollWidget, widget_startupSetting, "widget_startupSetting", label_startUpSetting,
                                "label_startUpSetting");
    checkBox_runBySystem = named<QCheckBox>(widget_startupSetting, "checkBox_runBySystem");
    checkBox_autoPlayByStart = named<QCheckBox>(widget_startupSetting, "checkBox_autoPlayByStart");
    checkBox_minByStart = named<QCheckBox>(widget_startupSetting, "checkBox_minByStart");
    checkBox_saveOnExit = named<QCheckBox>(widget_startupSetting, "checkBox_saveOnExit");
    // The one box that is checked from the start; the others in the form begin unchecked.
    checkBox_saveOnExit->setChecked(true);
    grid->addWidget(checkBox_runBySystem, 0, 1);
    grid->addWidget(checkBox_autoPlayByStart, 1, 1);
    grid->addWidget(checkBox_minByStart, 2, 1);
    grid->addWidget(checkBox_saveOnExit, 3, 1);
    verticalLayout->addWidget(widget_startupSetting);
}

// Rows 0 and 2 hold the switches for USB play and for the log; rows 1 and 3 hold the indented
// details below them.
void StartSettingForm::setupPlaySection()
{
    QGridLayout* grid =
        section(scrollWidget, widget_playSetting, "widget_playSetting", label_playSetting, "label_playSetting");
    checkBox_usbPlay = named<QCheckBox>(widget_playSetting, "checkBox_usbPlay");
    grid->addWidget(checkBox_usbPlay, 0, 1);

    // A widget of its own lets three controls share one grid cell, so their widths do not shape
    // the grid's columns and the row can be hidden or disabled as a whole.
    widget_backupUSB = named<QWidget>(widget_playSetting, "widget_backupUSB");
    checkBox_copyUSB = named<QCheckBox>(widget_backupUSB, "checkBox_copyUSB");
    edit_usbBackupDir = named<QLineEdit>(widget_backupUSB, "edit_usbBackupDir");
    // Keeps the layout from shrinking the field to nothing in a narrow panel. The width is worked
    // out once, from the font in use at this moment.
    edit_usbBackupDir->setMinimumWidth(folderWidth(edit_usbBackupDir));
    pBtn_usbTempDir = named<QPushButton>(widget_backupUSB, "pBtn_usbTempDir");
    indentedRow(widget_backupUSB, {checkBox_copyUSB, edit_usbBackupDir, pBtn_usbTempDir});
    grid->addWidget(widget_backupUSB, 1, 1);

    checkBox_recordLog = named<QCheckBox>(widget_playSetting, "checkBox_recordLog");
    grid->addWidget(checkBox_recordLog, 2, 1);

    widget_logPath = named<QWidget>(widget_playSetting, "widget_logPath");
    label_logPath = named<QLabel>(widget_logPath, "label_logPath");
    edit_logPath = named<QLineEdit>(widget_logPath, "edit_logPath");
    edit_logPath->setMinimumWidth(folderWidth(edit_logPath));
    pBtn_selectLogPath = named<QPushButton>(widget_logPath, "pBtn_selectLogPath");
    indentedRow(widget_logPath, {label_logPath, edit_logPath, pBtn_selectLogPath});
    grid->addWidget(widget_logPath, 3, 1);
    verticalLayout->addWidget(widget_playSetting);
}

void StartSettingForm::setupScreenSection()
{
    QGridLayout* grid = section(scrollWidget, widget_screenSetting, "widget_screenSetting", label_screenSetting,
                                "label_screenSetting");
    checkBox_topMost = named<QCheckBox>(widget_screenSetting, "checkBox_topMost");
    checkBox_hideOnStart = named<QCheckBox>(widget_screenSetting, "checkBox_hideOnStart");
    checkBox_beyondScreen = named<QCheckBox>(widget_screenSetting, "checkBox_beyondScreen");
    checkBox_allowDrag = named<QCheckBox>(widget_screenSetting, "checkBox_allowDrag");
    checkBox_rememberPos = named<QCheckBox>(widget_screenSetting, "checkBox_rememberPos");
    checkBox_dragChangeSize = named<QCheckBox>(widget_screenSetting, "checkBox_dragChangeSize");
    // The rows follow the list below, while the Tab order follows the order of creation above. A
    // new box belongs at the same place in both.
    int row = 0;
    for (QCheckBox* box : {checkBox_topMost, checkBox_hideOnStart, checkBox_beyondScreen, checkBox_allowDrag,
                           checkBox_rememberPos, checkBox_dragChangeSize})
        grid->addWidget(box, row++, 1);
    verticalLayout->addWidget(widget_screenSetting);
}

// Uses two control columns: the switch in column 1 and its value in column 2. The group box below
// spans both.
void StartSettingForm::setupTimingSection()
{
    QGridLayout* grid = section(scrollWidget, widget_timingSetting, "widget_timingSetting", label_timingSetting,
                                "label_timingSetting");
    checkBox_restartOnTime = named<QCheckBox>(widget_timingSetting, "checkBox_restartOnTime");
    timeEdit_restart = timeEdit(widget_timingSetting, "timeEdit_restart");
    grid->addWidget(checkBox_restartOnTime, 0, 1);
    grid->addWidget(timeEdit_restart, 0, 2);

    checkBox_backup = named<QCheckBox>(widget_timingSetting, "checkBox_backup");
    grid->addWidget(checkBox_backup, 1, 1);
    widget_backup = named<QWidget>(widget_timingSetting, "widget_backup");
    // Laid out by hand because it sits in column 2 and needs no indent; without margins it lines
    // up with the time field above it.
    auto* backupRow = new QHBoxLayout(widget_backup);
    backupRow->setContentsMargins(0, 0, 0, 0);
    label_every = named<QLabel>(widget_backup, "label_every");
    spinBox_backup = named<QSpinBox>(widget_backup, "spinBox_backup");
    // Set before a value is stored, since a spin box starts with the range 0 to 99 and would cut
    // 120 down to 99. The lower bound rules out an interval of 0; the upper one is 166 hours and
    // 39 minutes.
    spinBox_backup->setRange(1, 9999);
    label_minutes = named<QLabel>(widget_backup, "label_minutes");
    backupRow->addWidget(label_every);
    backupRow->addWidget(spinBox_backup);
    backupRow->addWidget(label_minutes);
    grid->addWidget(widget_backup, 1, 2);

    groupBox_startOrQuit = named<QGroupBox>(widget_timingSetting, "groupBox_startOrQuit");
    // A grid of its own, so its columns are sized apart from those of the section.
    auto* groupGrid = new QGridLayout(groupBox_startOrQuit);
    checkBox_startOnTime = named<QCheckBox>(groupBox_startOrQuit, "checkBox_startOnTime");
    timeEdit_startOnTime = timeEdit(groupBox_startOrQuit, "timeEdit_startOnTime");
    checkBox_exitOnTime = named<QCheckBox>(groupBox_startOrQuit, "checkBox_exitOnTime");
    timeEdit_exitOnTime = timeEdit(groupBox_startOrQuit, "timeEdit_exitOnTime");
    label_note = named<QLabel>(groupBox_startOrQuit, "label_note");
    groupGrid->addWidget(checkBox_startOnTime, 0, 0);
    groupGrid->addWidget(timeEdit_startOnTime, 0, 1);
    groupGrid->addWidget(checkBox_exitOnTime, 1, 0);
    groupGrid->addWidget(timeEdit_exitOnTime, 1, 1);
    // Row 2, column 0, one row high and two columns wide, so the note runs below both the switches
    // and the time fields.
    groupGrid->addWidget(label_note, 2, 0, 1, 2);
    grid->addWidget(groupBox_startOrQuit, 2, 1, 1, 2);
    verticalLayout->addWidget(widget_timingSetting);
}

void StartSettingForm::setupOtherSection()
{
    // The title goes in row 1, level with the first check box; row 0 of this grid stays empty.
    QGridLayout* grid = section(scrollWidget, widget_otherSetting, "widget_otherSetting", label_otherSetting,
                                "label_otherSetting", 1);
    checkBox_crashRestart = named<QCheckBox>(widget_otherSetting, "checkBox_crashRestart");
    checkBox_hideMouse = named<QCheckBox>(widget_otherSetting, "checkBox_hideMouse");
    groupBox_minOption = named<QGroupBox>(widget_otherSetting, "groupBox_minOption");
    auto* options = new QVBoxLayout(groupBox_minOption);
    // Radio buttons with the same parent exclude each other, so both have to stay children of this
    // group box. Neither is selected here.
    radioButton_minNormal = named<QRadioButton>(groupBox_minOption, "radioButton_minNormal");
    radioButton_minTray = named<QRadioButton>(groupBox_minOption, "radioButton_minTray");
    options->addWidget(radioButton_minNormal);
    options->addWidget(radioButton_minTray);
    grid->addWidget(checkBox_crashRestart, 1, 1);
    grid->addWidget(checkBox_hideMouse, 2, 1);
    grid->addWidget(groupBox_minOption, 3, 1);
    verticalLayout->addWidget(widget_otherSetting);
}

// Only texts are set, so it can run again after a change of language without touching what the
// user has entered.
void StartSettingForm::retranslateUi(QWidget* panel)
{
    // The form is no QObject and has no tr() of its own. Translations are found by this context
    // together with the English text, so changing either one shows the English text until the
    // translation files follow.
    const auto tr = [](const char* text) { return QCoreApplication::translate("StartSetting", text); };
    panel->setWindowTitle(tr("Start Setting"));
    // The header is hidden, so this text is not seen.
    treeWidget->headerItem()->setText(0, tr("1"));
    label_startUpSetting->setText(tr("Startup Settings"));
    checkBox_runBySystem->setText(tr("Run When System Starts"));
    checkBox_autoPlayByStart->setText(tr("Auto Play When Soft Starts"));
    checkBox_minByStart->setText(tr("Minimize After Starts"));
    checkBox_saveOnExit->setText(tr("Save Project When Exit"));
    label_playSetting->setText(tr("Play Settings"));
    checkBox_usbPlay->setText(tr("USB Disk Play"));
    checkBox_copyUSB->setText(tr("Copy The Program Into"));
    pBtn_usbTempDir->setText(tr("..."));
    checkBox_recordLog->setText(tr("Record Play Log"));
    label_logPath->setText(tr("Log Path:"));
    pBtn_selectLogPath->setText(tr("..."));
    // Comes after both captions are set, so that the fitting works on the new texts.
    for (QPushButton* button : {pBtn_usbTempDir, pBtn_selectLogPath})
        Form::fitShortCaption(button);
    label_screenSetting->setText(tr("Led Play Screen"));
    checkBox_topMost->setText(tr("Topmost"));
    checkBox_hideOnStart->setText(tr("Hide on Start"));
    checkBox_beyondScreen->setText(tr("Move out of LED Play Screen"));
    checkBox_allowDrag->setText(tr("Permit be Dragged"));
    checkBox_rememberPos->setText(tr("Remember Position"));
    checkBox_dragChangeSize->setText(tr("Allow drag to change the size"));
    label_timingSetting->setText(tr("Timer Settings"));
    checkBox_restartOnTime->setText(tr("Restart Regularly"));
    checkBox_backup->setText(tr("Backup Regularly"));
    label_every->setText(tr("Every"));
    label_minutes->setText(tr("Minutes"));
    groupBox_startOrQuit->setTitle(tr("Start or Quit Regularly"));
    checkBox_startOnTime->setText(tr("Start Everyday Regularly"));
    checkBox_exitOnTime->setText(tr("Exit Everyday Regularly"));
    label_note->setText(tr("The Interval must be longer than 30s"));
    label_otherSetting->setText(tr("Other Settings"));
    checkBox_crashRestart->setText(tr("Auto Reboot On Exception"));
    checkBox_hideMouse->setText(tr("Auto Hide the Mouse"));
    groupBox_minOption->setTitle(tr("Minimize Operation"));
    radioButton_minNormal->setText(tr("Normal"));
    radioButton_minTray->setText(tr("Show in the System Tray"));
}
