/*
 * Builds a form with a list of presentations and turns its buttons into calls on an IPPTPlayer.
 * Adding a file stores the PPTFile pointer returned by the player in the new table row; removing
 * the row hands that pointer back, while playing passes the row number. Starting a show copies the
 * controls into m_settings and, with automatic advance, starts a timer whose ticks ask the player
 * whether to go on. The buttons and settings are switched at each start and stop, so that they
 * follow the show. The player is set after construction, and without one the calls to it are
 * skipped.
 */
#include "PlayPPTWidget.h"

#include "Form.h"
#include "InsertedContentResources.h"
#include "InsertedContentStyle.h"
#include "archive/DocumentsFolder.h"
#include "overlay/PPTPlayer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

// Lets a QVariant carry the pointer, which is how a table item stores it and fileOf() reads it
// back.
Q_DECLARE_METATYPE(PPTFile*)

namespace {

// Has to equal the context in the QT_TRANSLATE_NOOP marks below, since translations are looked up
// by context and text together.
constexpr const char* kContext = "PlayPPTWidget";
// The player's entry of a row.
constexpr int kFileRole = Qt::UserRole + 1;

// Null for a cell without an item, and also for a row that was added while no player was set.
PPTFile* fileOf(const QTableWidgetItem* item)
{
    return item ? item->data(kFileRole).value<PPTFile*>() : nullptr;
}

} // namespace

// The order matters: buildForm() creates the widgets that the table setup and the connections
// dereference, and clearTempPPTList() then puts them into their first state.
PlayPPTWidget::PlayPPTWidget(QWidget* parent) : QWidget(parent)
{
    static const int registered = qRegisterMetaType<PPTFile*>("PPTFile*");
    (void)registered;
    ensureInsertedContentResources();
    buildForm();
    setUpTable();
    connect(pBtn_add, &QPushButton::clicked, this, &PlayPPTWidget::slotAddTempPPT);
    connect(pBtn_delete, &QPushButton::clicked, this, &PlayPPTWidget::slotDeleteTempPPT);
    connect(pBtn_play, &QPushButton::clicked, this, &PlayPPTWidget::slotPlayTempPPT);
    connect(pBtn_stop, &QPushButton::clicked, this, &PlayPPTWidget::slotStopTempPPT);
    connect(spinBox_slideTime, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &PlayPPTWidget::slotSlideTimeChanged);
    // clicked, unlike toggled, is not emitted by setChecked(), so code that switches a radio
    // button has to update the slide time field itself, as clearTempPPTList() does through
    // setSettingsEnabled().
    connect(radioBtn_autoPlay, &QRadioButton::clicked, this, &PlayPPTWidget::slotPPTSettingChanged);
    connect(radioBtn_manualPlay, &QRadioButton::clicked, this, &PlayPPTWidget::slotPPTSettingChanged);
    connect(checkBox_adaptSize, &QCheckBox::stateChanged, this, &PlayPPTWidget::slotPlaySettingChanged);
    connect(checkBox_escStop, &QCheckBox::stateChanged, this, &PlayPPTWidget::slotPlaySettingChanged);
    clearTempPPTList();
}

void PlayPPTWidget::buildForm()
{
    setObjectName(QStringLiteral("PlayPPTWidget"));
    setFixedSize(480, 300);
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);

    groupBox_pptList = Form::named<QGroupBox>(this, "groupBox_pptList");
    tableWidget = Form::named<QTableWidget>(groupBox_pptList, "tableWidget");
    (new QVBoxLayout(groupBox_pptList))->addWidget(tableWidget);
    layout->addWidget(groupBox_pptList);

    groupBox_pptControl = Form::named<QGroupBox>(this, "groupBox_pptControl");
    auto* grid = new QGridLayout(groupBox_pptControl);
    QWidget* controls = groupBox_pptControl;
    pBtn_add = Form::texted<QPushButton>(
        controls, kContext, QT_TRANSLATE_NOOP("PlayPPTWidget", "Add"), "pBtn_add");
    pBtn_play = Form::texted<QPushButton>(
        controls, kContext, QT_TRANSLATE_NOOP("PlayPPTWidget", "Play"), "pBtn_play");
    // Both radio buttons get the same parent, which is what makes Qt treat them as exclusive.
    radioBtn_autoPlay = Form::texted<QRadioButton>(
        controls, kContext, QT_TRANSLATE_NOOP("PlayPPTWidget", "Auto Play"), "radioBtn_autoPlay");
    // The label and the spin box share this holder, so one setEnabled() call switches both.
    widget_slideTime = Form::named<QWidget>(groupBox_pptControl, "widget_slideTime");
    auto* slideTime = new QHBoxLayout(widget_slideTime);
    slideTime->setContentsMargins(0, 0, 0, 0);
    slideTime->addWidget(
        Form::label(widget_slideTime, kContext, QT_TRANSLATE_NOOP("PlayPPTWidget", "Slide Time:"), "label_slideTime"));
    spinBox_slideTime = Form::named<QSpinBox>(widget_slideTime, "spinBox_slideTime");
    // The lower bound keeps the timer interval at 1000 ms or more; an interval of 0 would fire on
    // every pass of the event loop.
    spinBox_slideTime->setRange(1, 100);
    spinBox_slideTime->setValue(2);
    spinBox_slideTime->setSuffix(QStringLiteral("s"));
    slideTime->addWidget(spinBox_slideTime);
    pBtn_delete = Form::texted<QPushButton>(
        controls, kContext, QT_TRANSLATE_NOOP("PlayPPTWidget", "Delete"), "pBtn_delete");
    pBtn_stop = Form::texted<QPushButton>(
        controls, kContext, QT_TRANSLATE_NOOP("PlayPPTWidget", "Stop"), "pBtn_stop");
    radioBtn_manualPlay = Form::texted<QRadioButton>(
        controls, kContext, QT_TRANSLATE_NOOP("PlayPPTWidget", "Manual Play"), "radioBtn_manualPlay");
    checkBox_adaptSize = Form::texted<QCheckBox>(
        controls, kContext, QT_TRANSLATE_NOOP("PlayPPTWidget", "Adjust to Window Size"), "checkBox_adaptSize");
    checkBox_escStop = Form::texted<QCheckBox>(
        controls, kContext, QT_TRANSLATE_NOOP("PlayPPTWidget", "Loop, Press ESC to stop"), "checkBox_escStop");
    grid->addWidget(pBtn_add, 0, 0);
    grid->addWidget(pBtn_play, 0, 1);
    grid->addWidget(radioBtn_autoPlay, 0, 2);
    grid->addWidget(widget_slideTime, 0, 3);
    grid->addWidget(pBtn_delete, 1, 0);
    grid->addWidget(pBtn_stop, 1, 1);
    grid->addWidget(radioBtn_manualPlay, 1, 2);
    grid->addWidget(checkBox_adaptSize, 2, 0, 1, 2);
    grid->addWidget(checkBox_escStop, 2, 2, 1, 2);
    layout->addWidget(groupBox_pptControl);
    retranslate();
}

void PlayPPTWidget::setUpTable()
{
    tableWidget->setColumnCount(1);
    tableWidget->horizontalHeader()->setVisible(false);
    tableWidget->verticalHeader()->setVisible(false);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time, matching Play and Delete, which act on the current row alone.
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidget->horizontalHeader()->setHighlightSections(false);
    tableWidget->horizontalHeader()->setStretchLastSection(true);
}

// Runs once while the form is built and again on each language change. The titles are set here
// because the window and group boxes were created without texts.
void PlayPPTWidget::retranslate()
{
    setWindowTitle(tr("PlayPPTWidget"));
    groupBox_pptList->setTitle(tr("PPT List"));
    groupBox_pptControl->setTitle(tr("Control"));
    Form::retranslate(this, kContext);
}

// Set the player before files are added: slotAddTempPPT() hands a file over only at the moment it
// is chosen.
void PlayPPTWidget::setPPTPlayer(IPPTPlayer* player)
{
    if (player)
        m_player = player;
}

void PlayPPTWidget::setButtons(bool add, bool remove, bool play, bool stop)
{
    pBtn_add->setEnabled(add);
    pBtn_delete->setEnabled(remove);
    pBtn_play->setEnabled(play);
    pBtn_stop->setEnabled(stop);
}

// The slide time needs both the flag and "Auto Play", so the radio buttons must already be in
// their final state when this is called.
void PlayPPTWidget::setSettingsEnabled(bool enabled)
{
    radioBtn_autoPlay->setEnabled(enabled);
    radioBtn_manualPlay->setEnabled(enabled);
    widget_slideTime->setEnabled(enabled && radioBtn_autoPlay->isChecked());
    checkBox_adaptSize->setEnabled(enabled);
    checkBox_escStop->setEnabled(enabled);
}

void PlayPPTWidget::clearTempPPTList()
{
    setButtons(true, false, false, false);
    radioBtn_autoPlay->setChecked(true);
    setSettingsEnabled(true);
    // Goes from the last row to the first, because removing a row moves up those below it: three
    // rows go as 2, 1, 0.
    for (int row = tableWidget->rowCount() - 1; row >= 0; --row)
        removeRow(row);
}

void PlayPPTWidget::removeRow(int row)
{
    // The pointer must be read before the table drops the row, since that deletes the item holding
    // it.
    if (m_player)
        m_player->removeFile(fileOf(tableWidget->item(row, 0)));
    tableWidget->removeRow(row);
}

// A cancelled dialog changes nothing. Paths are not compared with the list, so a file chosen twice
// gets two rows.
void PlayPPTWidget::slotAddTempPPT()
{
    const QString folder = m_lastDir.isEmpty() ? getDocumentsPath() : m_lastDir;
    const QString path =
        dialogs_->openFileName(nullptr, QObject::tr("Select PPT"), folder, QStringLiteral("PPT (*.ppt *.pptx *.pptm)"));
    if (path.isEmpty())
        return;
    m_lastDir = QFileInfo(path).absolutePath();
    PPTFile* file = m_player ? m_player->addFile(path) : nullptr;
    {
        // Keeps the table's own signals quiet until the row has its item and is current.
        const QSignalBlocker blocker(tableWidget);
        const int row = tableWidget->rowCount();
        tableWidget->insertRow(row);
        tableWidget->setRowHeight(row, kInsertedListRowHeight);
        auto* item = new QTableWidgetItem(path);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        item->setData(kFileRole, QVariant::fromValue(file));
        tableWidget->setItem(row, 0, item);
        // The new row becomes the current one, so pressing Play right after Add shows the file
        // just added.
        tableWidget->setCurrentCell(row, 0);
    }
    setButtons(true, true, true, false);
}

void PlayPPTWidget::slotDeleteTempPPT()
{
    if (tableWidget->rowCount() == 0)
        setButtons(true, false, false, false);
    const int row = tableWidget->currentRow();
    if (row >= 0 && m_player)
        removeRow(row);
    // The first row becomes current whichever one was deleted, so a following Play or Delete acts
    // on row 0.
    if (tableWidget->rowCount() > 0)
        tableWidget->setCurrentCell(0, 0);
}

void PlayPPTWidget::slotPlayTempPPT()
{
    const int row = tableWidget->currentRow();
    if (row >= 0 && m_player) {
        // The values are positional and must keep the member order of PPTPlaySettings.
        m_settings = {radioBtn_autoPlay->isChecked(), spinBox_slideTime->value(), checkBox_escStop->isChecked(),
                      checkBox_adaptSize->isChecked()};
        emit signalPauseMusic();
        // Passes the address of a member rather than of a local, so the settings stay valid after
        // this call, for as long as the widget lives.
        m_player->play(row, &m_settings);
        // Seconds become milliseconds: 2 gives 2000, and the spin box's limit of 100 gives 100000.
        if (m_settings.autoPlay)
            m_timerId = startSlideTimer(m_settings.slideSeconds * 1000);
    }
    // With Add and Delete disabled, the buttons cannot shift the rows during a show, so the row
    // number given to play() keeps naming the same file.
    setButtons(false, false, false, true);
    setSettingsEnabled(false);
}

void PlayPPTWidget::slotStopTempPPT()
{
    if (m_player) {
        // Looks at the mode the show was started with, not at the radio button. The timer may
        // already have ended by itself; stopSlideTimer() then does nothing.
        if (m_settings.autoPlay)
            stopSlideTimer();
        m_player->stop();
        emit signalContinueMusic();
    }
    setButtons(true, true, true, false);
    setSettingsEnabled(true);
}

void PlayPPTWidget::slotSlideTimeChanged(int seconds)
{
    if (m_player)
        m_settings.slideSeconds = seconds;
}

void PlayPPTWidget::slotPlaySettingChanged(int)
{
    // The check boxes are read when "Play" is pressed.
}

void PlayPPTWidget::slotPPTSettingChanged()
{
    widget_slideTime->setEnabled(radioBtn_autoPlay->isChecked());
}

void PlayPPTWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Closing only announces itself through the signal; slotStopTempPPT() is not called here, so
// ending the show is up to the connected receiver.
void PlayPPTWidget::closeEvent(QCloseEvent* event)
{
    emit signalStopTempPPT();
    QWidget::closeEvent(event);
}

// False from the player ends the checks. The buttons and settings stay as they are until
// slotStopTempPPT() runs.
void PlayPPTWidget::timerEvent(QTimerEvent*)
{
    if (m_player && !m_player->onSlideTimer())
        stopSlideTimer();
}

void PlayPPTWidget::stopSlideTimer()
{
    // Forgotten once killed: Qt hands a killed timer's id out again.
    if (m_timerId == -1)
        return;
    killSlideTimer(m_timerId);
    m_timerId = -1;
}

// A coarse timer may be off by about 5 percent, so a 2000 ms interval can vary by some 100 ms.
int PlayPPTWidget::startSlideTimer(int milliseconds)
{
    return startTimer(milliseconds, Qt::CoarseTimer);
}

void PlayPPTWidget::killSlideTimer(int timerId)
{
    killTimer(timerId);
}

#include "moc_PlayPPTWidget.cpp"
