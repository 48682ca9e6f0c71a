/*
 * Drives the recording window: it names the output file, shows the elapsed time and copies a
 * finished recording to a USB drive. Recording itself happens elsewhere; start and stop are
 * announced by signals, and the output path is handed over through the RECORD_INFO set by
 * setOutputFileName(). A one-second timer runs from start to stop and feeds both the blinking
 * light and the clock. The export runs in a PlayerBkPro worker, whose result returns to
 * slotCallbackUSBPlayer(), which also takes the no-space result found before any worker is made.
 */
#include "RecordMediaWidget.h"

#include "BackupProgressDialog.h"
#include "Externaldisk.h"
#include "IClock.h"
#include "IDialogs.h"
#include "PlayerBkPro.h"
#include "archive/DataFolder.h"
#include "records/RECORD_INFO.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kLightPicture = QStringLiteral("images/record_light.png");

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QToolButton* iconButton(QWidget* parent, const QString& name, const QString& icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setStyleSheet(QStringLiteral("QToolButton{border:0;}"));
    button->setIcon(QIcon(icon));
    return button;
}

} // namespace

RecordMediaWidget::RecordMediaWidget(const IDriveList& drives, const IClock& clock, dialogs::IDialogs& dialogs,
                                     const QString& mountTable, QWidget* parent)
    : QWidget(parent)
    , m_clock(clock)
    , m_dialogs(dialogs)
    , m_outputDir(getOutputDirPath())
{
    // Comes first, since the rest of the constructor fills and connects the widgets made there.
    buildForm();
    setWindowIcon(QIcon(QStringLiteral(":/main_page/images/P7_Icon/logo_icon.png")));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    m_usbPanel = new Externaldisk(QStringLiteral("KV_P7"), drives, dialogs, mountTable);
    // The panel is made without a parent; as a plain widget it can be embedded, and the layout
    // then gives it to the group box, which owns it from there on. Changing window flags hides a
    // widget, hence the show() below.
    m_usbPanel->setWindowFlags(Qt::Widget);
    // The cast relies on buildForm() having given this group box a grid layout.
    static_cast<QGridLayout*>(groupBox_export->layout())->addWidget(m_usbPanel, 0, 0);
    connect(m_usbPanel, &Externaldisk::signalExportKVP7FileToUSB, this, &RecordMediaWidget::slotExportKVP7FileToUSB);
    m_usbPanel->show();

    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &RecordMediaWidget::slotRecordLightChanged);

    lcdNumber->display(m_lcdText);
    // The pause button is never shown here, though its icon and tool tip are kept in step with the
    // recording state.
    m_btnPause->hide();
    m_btnStart->setEnabled(true);
    m_btnStop->setEnabled(false);
    lineEdit_outputPath->setText(m_outputDir);

    connect(m_btnOutput, &QToolButton::clicked, this, &RecordMediaWidget::slotOutputPathChanged);
    connect(m_btnStart, &QToolButton::clicked, this, &RecordMediaWidget::slotAllScreenPlayAndRecord);
    connect(m_btnStop, &QToolButton::clicked, this, &RecordMediaWidget::slotRecordStop);
}

// The worker's destructor cancels a copy still running and waits for it.
RecordMediaWidget::~RecordMediaWidget() = default;

void RecordMediaWidget::buildForm()
{
    resize(520, 236);
    auto* layout = new QVBoxLayout(this);
    groupBox_record = new QGroupBox(this);
    groupBox_record->setObjectName(QStringLiteral("groupBox_record"));
    auto* recordLayout = new QVBoxLayout(groupBox_record);
    auto* outputRow = new QHBoxLayout;
    label_output = new QLabel(groupBox_record);
    lineEdit_outputPath = new QLineEdit(groupBox_record);
    lineEdit_outputPath->setObjectName(QStringLiteral("lineEdit_outputPath"));
    lineEdit_outputPath->setReadOnly(true);
    m_btnOutput = new QToolButton(groupBox_record);
    m_btnOutput->setObjectName(QStringLiteral("pBtn_outputFile"));
    m_btnOutput->setText(QStringLiteral("..."));
    outputRow->addWidget(label_output);
    outputRow->addWidget(lineEdit_outputPath);
    outputRow->addWidget(m_btnOutput);
    recordLayout->addLayout(outputRow);

    auto* controls = new QHBoxLayout;
    m_btnStart = iconButton(groupBox_record, QStringLiteral("pBtn_recordStart"),
                            QStringLiteral(":/main_page/images/record_play.png"));
    m_btnPause = iconButton(groupBox_record, QStringLiteral("pBtn_recordPause"),
                            QStringLiteral(":/main_page/images/record_pause.png"));
    m_btnStop = iconButton(groupBox_record, QStringLiteral("pBtn_recordStop"),
                           QStringLiteral(":/main_page/images/record_stop.png"));
    label_recordStatus = new QLabel(groupBox_record);
    label_recordStatus->setObjectName(QStringLiteral("label_recordStatus"));
    label_recordStatus->setFixedSize(30, 30);
    label_recordStatus->setPixmap(QPixmap(QStringLiteral(":/main_page/images/record_light.png")));
    lcdNumber = new QLCDNumber(8, groupBox_record);
    lcdNumber->setObjectName(QStringLiteral("lcdNumber"));
    lcdNumber->setSegmentStyle(QLCDNumber::Flat);
    // The casts give the list one element type, without which it could not be deduced. The order
    // of the list is the order from left to right.
    for (QWidget* w : {static_cast<QWidget*>(m_btnStart), static_cast<QWidget*>(m_btnPause),
                       static_cast<QWidget*>(m_btnStop), static_cast<QWidget*>(label_recordStatus),
                       static_cast<QWidget*>(lcdNumber)})
        controls->addWidget(w);
    recordLayout->addLayout(controls);
    layout->addWidget(groupBox_record);

    groupBox_export = new QGroupBox(this);
    groupBox_export->setObjectName(QStringLiteral("groupBox_export"));
    auto* exportLayout = new QGridLayout(groupBox_export);
    exportLayout->setObjectName(QStringLiteral("exportLayout"));
    layout->addWidget(groupBox_export);
    // Must stay last, because the texts are set on widgets created above.
    setTexts();
}

void RecordMediaWidget::setTexts()
{
    setWindowTitle(tr("Record Setting"));
    groupBox_record->setTitle(tr("Record Option"));
    label_output->setText(tr("Output File:"));
    m_btnStart->setToolTip(tr("<html><head/><body><p>Record Start</p></body></html>"));
    // The tool tip depends on the state, so a language change during a recording keeps the right
    // one.
    m_btnPause->setToolTip(m_recording ? tr("Record Pause") : tr("Record Play"));
    m_btnStop->setToolTip(tr("Record Stop"));
    groupBox_export->setTitle(tr("Export Option"));
}

void RecordMediaWidget::changeEvent(QEvent* event)
{
    // Sent when a translator is installed or removed; the texts are then fetched again in the new
    // language.
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QWidget::changeEvent(event);
}

int RecordMediaWidget::recordType() const
{
    return m_recordInfo ? m_recordInfo->recordType : 0;
}

// Needs m_recordInfo to be set; both callers test it first.
void RecordMediaWidget::nameNewFile()
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(m_clock.calendarSeconds());
    // The name carries the time to the second with a 24-hour clock, so two names made within the
    // same second in one folder are equal.
    const QString file = m_outputDir + QStringLiteral("KV_P7_%1.bp").arg(now.toString(QStringLiteral("yyyyMMddhhmmss")));
    // The path is stored in the local 8-bit encoding, and slotAllScreenPlayAndRecord() reads it
    // back with the matching conversion. Both sides have to change together.
    m_recordInfo->outputPath = file.toLocal8Bit().toStdString();
}

void RecordMediaWidget::setOutputFileName(RECORD_INFO* info)
{
    // Only the pointer is kept, so the structure must outlive its use here; passing null detaches
    // it.
    m_recordInfo = info;
    if (!info)
        return;
    nameNewFile();
    lineEdit_outputPath->setText(m_outputDir);
    m_usbPanel->show();
}

void RecordMediaWidget::slotAllScreenPlayAndRecord()
{
    // A check that was never set counts as nothing to play.
    if (!m_playable || !m_playable()) {
        m_dialogs.warning(nullptr, tr("warning"), tr("There have nothing to be played! Can't to be recorded!"));
        return;
    }
    m_recording = m_running = true;
    m_btnPause->setIcon(QIcon(QStringLiteral(":/main_page/images/record_pause.png")));
    m_btnPause->setToolTip(tr("Record Pause"));
    label_recordStatus->setPixmap(QPixmap(kLightPicture));
    m_hours = m_minutes = m_seconds = 0;
    m_btnStart->setEnabled(false);
    m_btnStop->setEnabled(true);
    m_clockTimer->start();
    if (m_recordInfo) {
        // The file is named anew at each start, so it carries the start time and a second
        // recording does not reuse the first one's name. The export panel gets the same path.
        nameNewFile();
        m_usbPanel->setExportFilePath(QString::fromLocal8Bit(m_recordInfo->outputPath.c_str()));
    }
    // Emitted last, so that receivers find the output path already set and the window in its
    // recording state.
    emit signalAllScreenPlayAndRecord();
}

void RecordMediaWidget::slotRecordLightChanged()
{
    // The light changes with each tick, so one full blink takes two seconds.
    m_lightOn = !m_lightOn;
    if (m_recording && m_running)
        label_recordStatus->setPixmap(m_lightOn ? QPixmap(kLightPicture) : QPixmap());
    // The seconds carry into the minutes and these into the hours: 00:59:59 is followed by
    // 01:00:00. The hours have no upper limit.
    if (++m_seconds > 59) {
        ++m_minutes;
        m_seconds = 0;
        if (m_minutes > 59) {
            ++m_hours;
            m_minutes = 0;
        }
    }
    showTime();
}

void RecordMediaWidget::showTime()
{
    m_lcdText = twoDigits(m_hours) + QLatin1Char(':') + twoDigits(m_minutes) + QLatin1Char(':') + twoDigits(m_seconds);
    lcdNumber->display(m_lcdText);
    // Draws the new time at once instead of leaving it to a later paint event.
    lcdNumber->repaint();
}

// The counters and the display keep the final time, so the length of the recording stays readable
// until the next start sets the counters to zero.
void RecordMediaWidget::reset()
{
    m_recording = m_running = false;
    m_btnPause->setIcon(QIcon(QStringLiteral(":/main_page/images/record_start.png")));
    m_btnPause->setToolTip(tr("Record Play"));
    label_recordStatus->setPixmap(QPixmap(kLightPicture));
    m_clockTimer->stop();
    m_btnStart->setEnabled(true);
    m_btnStop->setEnabled(false);
}

void RecordMediaWidget::slotRecordStop()
{
    // The state is reset before the signal, so receivers already see a stopped window.
    reset();
    emit signalRecordWidgetClose();
}

void RecordMediaWidget::closeEvent(QCloseEvent* event)
{
    if (m_recording)
        reset();
    // Sent whether or not a recording was running. Stopping and then closing therefore sends it
    // twice, which receivers must tolerate.
    emit signalRecordWidgetClose();
    QWidget::closeEvent(event);
}

void RecordMediaWidget::slotOutputPathChanged()
{
    const QString start = m_outputDir.isEmpty() ? getOutputDirPath() : m_outputDir;
    QString chosen = m_dialogs.existingDirectory(this, tr("select output path"), start);
    // An empty answer means that the dialog was cancelled; the folder stays as it was.
    if (chosen.isEmpty())
        return;
    // The file name is appended directly to this folder. A drive root such as "D:/" already ends
    // in a separator and gets no second one.
    if (!chosen.endsWith(QLatin1Char('/')) && !chosen.endsWith(QDir::separator()))
        chosen += QDir::separator();
    // A recording in progress keeps its path; the new folder takes effect when the next file is
    // named.
    m_outputDir = QDir::toNativeSeparators(chosen);
    lineEdit_outputPath->setText(m_outputDir);
}

void RecordMediaWidget::showInformation(const QString& text)
{
    m_dialogs.information(nullptr, tr("Zerur"), text);
}

void RecordMediaWidget::slotExportKVP7FileToUSB()
{
    // A second export would replace the worker, whose destructor cancels the running copy and
    // blocks until it has ended.
    if (m_exportWorker && m_exportWorker->isRunning())
        return;
    if (!m_usbPanel->hasUsbDisk()) {
        showInformation(tr("The current U Disk is empty, please insert U Disk first!"));
        return;
    }
    exportRecordToUsb(m_usbPanel->exportFilePath());
}

// True means only that the copy was started; its outcome arrives later in slotCallbackUSBPlayer().
bool RecordMediaWidget::exportRecordToUsb(const QString& path)
{
    if (path.isEmpty()) {
        showInformation(tr("The output file is empty, please amend!"));
        return false;
    }
    const QFileInfo recording(path);
    if (!recording.exists()) {
        showInformation(tr("The output file %1 is not existed, please amend!").arg(path));
        return false;
    }
    const UsbDisk drive = m_usbPanel->currentDisk();
    // The name on the drive is fixed, so each export takes the place of the previous one.
    const QString target = QDir::toNativeSeparators(drive.path + QLatin1Char('/')) + QStringLiteral("KV_P7.bp");
    // Checked before a worker exists, so a recording that is too large leaves the drive untouched.
    if (UsbDisk::gib(recording.size()) > drive.freeGB) {
        slotCallbackUSBPlayer(BackupNoSpace);
        return false;
    }
    // Destroys the worker of an earlier export together with its progress window.
    m_exportWorker = std::make_unique<PlayerBkPro>();
    // The signal is emitted in the worker's thread and delivered queued, so the message box opens
    // in the GUI thread.
    connect(m_exportWorker.get(), &PlayerBkPro::signalCallBackFinish, this, &RecordMediaWidget::slotCallbackUSBPlayer);
    m_exportWorker->setSourcePath(path);
    m_exportWorker->setTargetFile(target);
    m_exportWorker->setMode(PlayerBkPro::RecordingCopy);
    // Source, target and mode have to be set by now, as the job reads them as soon as it runs.
    m_exportWorker->start();
    return true;
}

void RecordMediaWidget::slotCallbackUSBPlayer(BACKUP_STATE state)
{
    switch (state) {
    case BackupSucceeded:
        showInformation(tr("The backup successful!"));
        break;
    case BackupNoSpace:
        showInformation(tr("Backup failed! To test whether U disk capacity is enough!"));
        break;
    case BackupCancelled:
        showInformation(tr("The backup failed!"));
        // This state also stands for a copy that failed, so whatever lies at the target is
        // removed. The test is needed because the slot can be called before any worker was made.
        if (m_exportWorker)
            QFile::remove(m_exportWorker->targetPath());
        break;
    default:
        break;
    }
}

#include "moc_RecordMediaWidget.cpp"
