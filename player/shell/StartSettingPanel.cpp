/*
 * Shows the start settings on one scrolling page and writes them into the LEDGlobalData record it
 * is given. Tables of rows tie a control to a member of the record and to a slot, and the same
 * rows fill the controls, connect them and copy them back. While bound, the check boxes, time
 * edits and interval box write through their slots at once, whereas the log path and the minimize
 * choice reach the record at closing. Filling has to happen while the controls are disconnected,
 * or the slots would write back.
 */
#include "StartSettingPanel.h"

#include "Form.h"
#include "PanelResources.h"
#include "archive/DataFolder.h"
#include "records/LEDGlobalData.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QKeyEvent>
#include <QSpinBox>
#include <QStyle>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// How the panel writes the three times of day.
const QString kTimeFormat = QStringLiteral("HH:mm:ss");

// One title per entry of sections(), in the same order: retranslateSectionTree takes the tree item
// for a title without a check, so a title too many would reach a null item. The context must stay
// the class name, because tr() looks the texts up under it.
const char* const kSectionTitles[] = {
    QT_TRANSLATE_NOOP("StartSettingPanel", "  Startup Settings"),
    QT_TRANSLATE_NOOP("StartSettingPanel", "  Play Setting"),
    QT_TRANSLATE_NOOP("StartSettingPanel", "  Led Play Screen"),
    QT_TRANSLATE_NOOP("StartSettingPanel", "  Timing Setting"),
    QT_TRANSLATE_NOOP("StartSettingPanel", "  Other Setting"),
};

// A partly checked box counts as on, since Qt::PartiallyChecked differs from Qt::Unchecked too.
bool isOn(int state)
{
    return state != Qt::Unchecked;
}

} // namespace

StartSettingPanel::StartSettingPanel(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    // The sections start at the top, so the first one is current only while the view is there.
    ui.verticalLayout->setContentsMargins(0, 0, 0, 0);
    setPlayerWindowIcon(this);
    // CustomizeWindowHint turns off the default decorations, which leaves a title and a close
    // button but no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // The tree comes before the fitting, since its minimum width counts in the size; the
    // connections come last so that the setup runs no slot.
    initSectionTree();
    fitToSections();
    connectWidgets();
}

// Works from the inside out: the scroll area gets the width of its content, then the window gets a
// fixed size from its layout's hint. It has to run again when the texts change, as changeEvent
// does.
void StartSettingPanel::fitToSections()
{
    // The least size its form gives it.
    constexpr QSize kFormSize(600, 400);
    // Its layouts keep the sizes of the texts they were first laid out with.
    Form::refit(this);
    QScrollArea* scroll = ui.mScrollArea;
    const int frame = 2 * scroll->frameWidth();
    // Room for the vertical scroll bar is kept even while it is hidden, so that its appearance
    // does not cut into the width the content needs.
    scroll->setMinimumWidth(ui.scrollWidget->minimumSizeHint().width() + frame
                            + scroll->verticalScrollBar()->sizeHint().width());
    const QMargins margins = ui.gridLayout->contentsMargins();
    const int sections = ui.scrollWidget->sizeHint().height() + frame + margins.top() + margins.bottom();
    // What the desktop leaves below the title bar the window manager adds.
    const QScreen* desktop = screen() ? screen() : QGuiApplication::primaryScreen();
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const int room = desktop ? desktop->availableGeometry().height() - titleBar : sections;
    // Sections of 900 pixels give a height of 900 where room is 1000, and 740 where room is 740;
    // sections of 350 give 400. The form's height wins over the room, so a room of 300 gives 400
    // too.
    setFixedSize(std::max(kFormSize.width(), minimumSizeHint().width()),
                 std::max(kFormSize.height(), std::min(sections, room)));
}

StartSettingPanel::~StartSettingPanel()
{
    // Children are destroyed after this object: none may reach a slot meanwhile.
    disconnectWidgets();
}

// A row's slot must write the row's own member, because the slot serves a change by the user and
// the member serves filling and closing. A new check box with a row and a slot is filled,
// connected and copied without further code.
QVector<StartSettingPanel::FlagControl> StartSettingPanel::flagControls() const
{
    using P = StartSettingPanel;
    using G = LEDGlobalData;
    return {
        {ui.checkBox_runBySystem, &G::AutoStart, &P::slotAutoStartBySystem},
        {ui.checkBox_autoPlayByStart, &G::AutoPlay, &P::slotAutoPlayBySoftStart},
        {ui.checkBox_minByStart, &G::AutoMin, &P::slotMinBySoftStart},
        {ui.checkBox_saveOnExit, &G::NeedToSavePro, &P::slotSaveProWhenExit},
        {ui.checkBox_usbPlay, &G::USBPlay, &P::slotSupportUSBPlay},
        {ui.checkBox_copyUSB, &G::copyAct, &P::slotSupportUSBCopy},
        {ui.checkBox_recordLog, &G::mEnblelayerlog, &P::slotRecordPlayLog},
        {ui.checkBox_topMost, &G::topMost, &P::slotScreenTopMost},
        {ui.checkBox_hideOnStart, &G::hideScreen, &P::slotHideScreenOnStart},
        {ui.checkBox_beyondScreen, &G::beyondScreen, &P::slotBeyondScreenSize},
        {ui.checkBox_allowDrag, &G::AllowDrag, &P::slotAllowDragScreen},
        {ui.checkBox_rememberPos, &G::SavePosition, &P::slotRecordScreenPosition},
        {ui.checkBox_dragChangeSize, &G::changeSize, &P::slotChangeSizeByDrag},
        {ui.checkBox_restartOnTime, &G::OnTimeReStart, &P::slotRestartOnTime},
        {ui.checkBox_backup, &G::backup, &P::slotBackupProOnTime},
        {ui.checkBox_startOnTime, &G::OnTimeStart, &P::slotStartSoftOnTime},
        {ui.checkBox_exitOnTime, &G::OnTimeExit, &P::slotExitSoftOnTime},
        {ui.checkBox_crashRestart, &G::CrashAutoStart, &P::slotAutoStartBySoftCrash},
        {ui.checkBox_hideMouse, &G::hideMouse, &P::slotAutoHideMouse},
    };
}

// The record keeps these times as text in kTimeFormat, such as 07:05:00, while the edits work with
// QTime; setStartSetting, setTime and copyControls convert between them.
QVector<StartSettingPanel::TimeControl> StartSettingPanel::timeControls() const
{
    return {
        {ui.timeEdit_restart, &LEDGlobalData::RestartTime, &StartSettingPanel::slotRestartTimeChanged},
        {ui.timeEdit_startOnTime, &LEDGlobalData::StartTime, &StartSettingPanel::slotStartTimeChanged},
        {ui.timeEdit_exitOnTime, &LEDGlobalData::ExitTime, &StartSettingPanel::slotExitTimeChanged},
    };
}

QVector<StartSettingPanel::EnabledBy> StartSettingPanel::enabledBy() const
{
    return {
        {ui.widget_backupUSB, &LEDGlobalData::USBPlay},
        {ui.edit_usbBackupDir, &LEDGlobalData::copyAct},
        {ui.pBtn_usbTempDir, &LEDGlobalData::copyAct},
        {ui.widget_logPath, &LEDGlobalData::mEnblelayerlog},
        {ui.timeEdit_restart, &LEDGlobalData::OnTimeReStart},
        {ui.timeEdit_startOnTime, &LEDGlobalData::OnTimeStart},
        {ui.timeEdit_exitOnTime, &LEDGlobalData::OnTimeExit},
        {ui.widget_backup, &LEDGlobalData::backup},
    };
}

// The order is shared with the tree items and kSectionTitles, and must also run from top to bottom
// on the page, since slotScrollBarChanged takes the first section that fits.
QVector<QWidget*> StartSettingPanel::sections() const
{
    return {ui.widget_startupSetting, ui.widget_playSetting, ui.widget_screenSetting, ui.widget_timingSetting,
            ui.widget_otherSetting};
}

void StartSettingPanel::initSectionTree()
{
    for (int i = 0; i < sections().size(); ++i) {
        auto* item = new QTreeWidgetItem(ui.treeWidget);
        item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    retranslateSectionTree();
    ui.treeWidget->setCurrentItem(ui.treeWidget->topLevelItem(0));
}

void StartSettingPanel::retranslateSectionTree()
{
    int index = 0;
    for (const char* title : kSectionTitles)
        ui.treeWidget->topLevelItem(index++)->setText(0, tr(title));
    // The column is 120 pixels wide, or as wide as the longest title of the language.
    ui.treeWidget->resizeColumnToContents(0);
    const int width = ui.treeWidget->header()->defaultSectionSize();
    if (ui.treeWidget->columnWidth(0) < width)
        ui.treeWidget->setColumnWidth(0, width);
    // The sections beside it never squeeze the titles.
    ui.treeWidget->setMinimumWidth(ui.treeWidget->columnWidth(0) + 2 * ui.treeWidget->frameWidth());
}

// Connecting the same pair twice would run its slot twice, so a repeated call needs
// disconnectWidgets before it. The two path edits and the minimize radio buttons are not
// connected; copyControls reads them.
void StartSettingPanel::connectWidgets()
{
    for (const FlagControl& control : flagControls())
        connect(control.box, &QCheckBox::stateChanged, this, control.slot);
    for (const TimeControl& control : timeControls())
        connect(control.edit, &QTimeEdit::timeChanged, this, control.slot);
    connect(ui.spinBox_backup, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &StartSettingPanel::slotBackupIntervalChanged);
    connect(ui.pBtn_usbTempDir, &QPushButton::clicked, this, &StartSettingPanel::slotUSBCopyDir);
    connect(ui.pBtn_selectLogPath, &QPushButton::clicked, this, &StartSettingPanel::slotSelectLogPath);
    connect(ui.treeWidget, &QTreeWidget::itemClicked, this, &StartSettingPanel::slotTreeItemClicked);
    connect(ui.mScrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &StartSettingPanel::slotScrollBarChanged);
}

// Cuts what the children, at any depth, send to this panel, but not what they send to one another.
// A new connection to the panel belongs in connectWidgets, or the next setStartSetting would lose
// it.
void StartSettingPanel::disconnectWidgets()
{
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

// A null record unbinds the panel: the controls keep what they show, and the slots then change no
// record.
void StartSettingPanel::setStartSetting(LEDGlobalData* settings)
{
    // Without this, setting the two USB boxes would rewrite copyPath from a line edit that has not
    // been filled yet.
    disconnectWidgets();
    m_settings = settings;
    if (m_settings) {
        for (const FlagControl& control : flagControls())
            control.box->setChecked(m_settings->*control.member);
        ui.edit_usbBackupDir->setText(QString::fromStdString(m_settings->copyPath));
        ui.edit_logPath->setText(m_settings->mplayerlogpath);
        ui.spinBox_backup->setValue(m_settings->backupInterval);
        // A checked radio button in an exclusive group ignores setChecked(false), so both are set
        // and the one that gets true takes the choice.
        ui.radioButton_minNormal->setChecked(m_settings->normalMinimize);
        ui.radioButton_minTray->setChecked(!m_settings->normalMinimize);
        for (const TimeControl& control : timeControls()) {
            const QTime time = QTime::fromString(QString::fromStdString(m_settings->*control.member), kTimeFormat);
            // Text that is no time, such as an empty string or 25:00:00, leaves the edit at its
            // former time, and closing the panel then stores that time in the record.
            if (time.isValid())
                control.edit->setTime(time);
        }
        enableDependents();
    }
    connectWidgets();
}

void StartSettingPanel::enableDependents()
{
    if (!m_settings)
        return;
    for (const EnabledBy& dependent : enabledBy())
        dependent.widget->setEnabled(m_settings->*dependent.member);
}

void StartSettingPanel::setFlag(bool LEDGlobalData::*member, int state)
{
    if (!m_settings)
        return;
    // The record is changed first, because enableDependents reads it and not the boxes.
    m_settings->*member = isOn(state);
    enableDependents();
}

void StartSettingPanel::setTime(std::string LEDGlobalData::*member, const QTime& time)
{
    if (m_settings)
        m_settings->*member = time.toString(kTimeFormat).toStdString();
}

// Turning the copying off empties the path in the record but leaves the line edit alone, so
// turning it on again brings the same path back.
void StartSettingPanel::updateCopyPath(bool copying)
{
    if (m_settings)
        m_settings->copyPath = copying ? ui.edit_usbBackupDir->text().toStdString() : std::string();
}

void StartSettingPanel::slotAutoStartBySystem(int state) { setFlag(&LEDGlobalData::AutoStart, state); }
void StartSettingPanel::slotAutoPlayBySoftStart(int state) { setFlag(&LEDGlobalData::AutoPlay, state); }
void StartSettingPanel::slotMinBySoftStart(int state) { setFlag(&LEDGlobalData::AutoMin, state); }
void StartSettingPanel::slotSaveProWhenExit(int state) { setFlag(&LEDGlobalData::NeedToSavePro, state); }

void StartSettingPanel::slotSupportUSBPlay(int state)
{
    setFlag(&LEDGlobalData::USBPlay, state);
    // Both boxes must be on here: with USB play off the path is emptied even if the copy box is
    // still checked.
    updateCopyPath(isOn(state) && isOn(ui.checkBox_copyUSB->checkState()));
}

void StartSettingPanel::slotSupportUSBCopy(int state)
{
    setFlag(&LEDGlobalData::copyAct, state);
    updateCopyPath(isOn(state));
}

void StartSettingPanel::slotUSBCopyDir()
{
    const QString folder =
        m_dialogs->existingDirectory(nullptr, tr("Select the copy USB file path:"), getDataDirPath());
    if (folder.isEmpty())
        return;
    ui.edit_usbBackupDir->setText(QDir::toNativeSeparators(folder));
    // Setting the text runs no slot of this panel, so the record is written here.
    if (m_settings)
        m_settings->copyPath = ui.edit_usbBackupDir->text().toStdString();
}

void StartSettingPanel::slotRecordPlayLog(int state) { setFlag(&LEDGlobalData::mEnblelayerlog, state); }

// The chosen folder goes into the line edit alone; copyControls carries it to the record at
// closing. A cancelled choice comes back empty and changes nothing.
void StartSettingPanel::slotSelectLogPath()
{
    const QString folder = m_dialogs->existingDirectory(nullptr, tr("Select play log path:"), getPlayLogDirPath());
    if (!folder.isEmpty())
        ui.edit_logPath->setText(QDir::toNativeSeparators(folder));
}

void StartSettingPanel::slotScreenTopMost(int state) { setFlag(&LEDGlobalData::topMost, state); }
void StartSettingPanel::slotHideScreenOnStart(int state) { setFlag(&LEDGlobalData::hideScreen, state); }
void StartSettingPanel::slotBeyondScreenSize(int state) { setFlag(&LEDGlobalData::beyondScreen, state); }
void StartSettingPanel::slotAllowDragScreen(int state) { setFlag(&LEDGlobalData::AllowDrag, state); }
void StartSettingPanel::slotRecordScreenPosition(int state) { setFlag(&LEDGlobalData::SavePosition, state); }
void StartSettingPanel::slotChangeSizeByDrag(int state) { setFlag(&LEDGlobalData::changeSize, state); }
void StartSettingPanel::slotRestartOnTime(int state) { setFlag(&LEDGlobalData::OnTimeReStart, state); }
void StartSettingPanel::slotBackupProOnTime(int state) { setFlag(&LEDGlobalData::backup, state); }

void StartSettingPanel::slotBackupIntervalChanged(int value)
{
    if (m_settings)
        m_settings->backupInterval = value;
}

void StartSettingPanel::slotStartSoftOnTime(int state) { setFlag(&LEDGlobalData::OnTimeStart, state); }
void StartSettingPanel::slotExitSoftOnTime(int state) { setFlag(&LEDGlobalData::OnTimeExit, state); }
void StartSettingPanel::slotRestartTimeChanged(const QTime& time) { setTime(&LEDGlobalData::RestartTime, time); }
void StartSettingPanel::slotStartTimeChanged(const QTime& time) { setTime(&LEDGlobalData::StartTime, time); }
void StartSettingPanel::slotExitTimeChanged(const QTime& time) { setTime(&LEDGlobalData::ExitTime, time); }
void StartSettingPanel::slotAutoStartBySoftCrash(int state) { setFlag(&LEDGlobalData::CrashAutoStart, state); }
void StartSettingPanel::slotAutoHideMouse(int state) { setFlag(&LEDGlobalData::hideMouse, state); }

void StartSettingPanel::slotTreeItemClicked(QTreeWidgetItem* item, int)
{
    const int index = ui.treeWidget->indexOfTopLevelItem(item);
    if (index < 0 || index >= sections().size())
        return;
    const int position = sections()[index]->y();
    qDebug() << "StartSettingPanel::slotTreeItemClicked" << "item index:" << index << "widget pos:" << position;
    // The bar clamps the position to its range: 700 with a maximum of 500 scrolls to 500. A
    // changed value runs slotScrollBarChanged, which picks the current item afresh.
    ui.mScrollArea->verticalScrollBar()->setValue(position);
}

void StartSettingPanel::slotScrollBarChanged(int value)
{
    qDebug() << "StartSettingPanel::slotScrollBarChanged" << "scroll max:"
             << ui.mScrollArea->verticalScrollBar()->maximum() << "scroll index:" << value;
    const QVector<QWidget*> all = sections();
    for (int i = 0; i < all.size(); ++i) {
        // With sections at 0, 200 and 450, a value of 0 picks the first, 1 to 200 the second and
        // 201 to 450 the third; beyond that the current item stays. setCurrentItem emits no
        // itemClicked, so the view is not scrolled in return.
        if (all[i]->y() >= value) {
            ui.treeWidget->setCurrentItem(ui.treeWidget->topLevelItem(i));
            return;
        }
    }
}

// Needs a bound record, which closeEvent checks. It also catches what no slot writes: the log
// path, a typed copy path and the minimize choice.
void StartSettingPanel::copyControls()
{
    for (const FlagControl& control : flagControls())
        m_settings->*control.member = isOn(control.box->checkState());
    m_settings->copyPath = ui.edit_usbBackupDir->text().toStdString();
    m_settings->mplayerlogpath = ui.edit_logPath->text();
    m_settings->backupInterval = ui.spinBox_backup->value();
    for (const TimeControl& control : timeControls())
        m_settings->*control.member = control.edit->time().toString(kTimeFormat).toStdString();
    m_settings->normalMinimize = ui.radioButton_minNormal->isChecked();
}

void StartSettingPanel::closeEvent(QCloseEvent* event)
{
    if (m_settings) {
        // The copy comes before the signal so that a directly connected receiver finds the record
        // complete. An unbound panel closes without a signal.
        copyControls();
        emit sendStartStruct();
    }
    QWidget::closeEvent(event);
}

void StartSettingPanel::keyPressEvent(QKeyEvent* event)
{
    // Without a window manager there is no close button: Escape closes it, as it
    // closes a dialog, and so applies and saves it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StartSettingPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The texts are replaced first, since the size is worked out from them.
        ui.retranslateUi(this);
        retranslateSectionTree();
        fitToSections();
    }
}

#include "moc_StartSettingPanel.cpp"
