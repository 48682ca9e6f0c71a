// The main window's recording slots, the USB export and backup of the project,
// and its reaction to drives when "USBPlay" is on.
#include "topMainWidget.h"

#include "BackupPathDlg.h"
#include "BackupServer.h"
#include "ClockTimer.h"
#include "DriveWatch.h"
#include "Externaldisk.h"
#include "FolderRemoval.h"
#include "IPlayBar.h"
#include "controlPlayWidget.h"
#include "MountedDrives.h"
#include "PeriodicBackup.h"
#include "PlayerBkPro.h"
#include "ProjectState.h"
#include "RecordMediaWidget.h"
#include "WindowPlacement.h"
#include "archive/DataFolder.h"
#include "menuWidget.h"
#include "playback/DisplayDevice.h"
#include "records/LEDGlobalData.h"

#include <QDebug>
#include <QDir>
#include <QStorageInfo>

void topMainWidget::initExport()
{
    qRegisterMetaType<BACKUP_STATE>("BACKUP_STATE");
    m_ownDriveList = std::make_unique<MountedDrives>();
    watchDrives(*m_ownDriveList, m_mountTable);
    // Asked for in a record of the configurator's link: its window opens after it.
    connect(this, &topMainWidget::signalOpenSendToUSB, this, &topMainWidget::slotOpenSendToUSB, Qt::QueuedConnection);
    // Said by the record poll's tick: the operator is told after it.
    connect(this, &topMainWidget::signalScreenStopRecord, this, &topMainWidget::recordAutoBeStopped,
            Qt::QueuedConnection);
    // The menu's Save Project: a new project gets its default file before it is packed.
    m_defaultSave = [this] {
        if (m_menu)
            m_menu->slotDefaultSave();
    };
    m_askBackupFolder = [] {
        BackupPathDlg dialog;
        return dialog.exec() == QDialog::Accepted ? dialog.backupFolderPath() : QString();
    };
    // Nobody is asked in the middle of a backup period: a program that belongs to no
    // file is backed up without being saved.
    m_periodicBackup = new PeriodicBackup(
        [this] {
            if (m_menu)
                m_menu->saveWithoutAsking();
        },
        [](const QString& folder) { BackupServer::instance()->backup(folder); }, this);
}

bool topMainWidget::runPeriodicBackup()
{
    return m_periodicBackup->run(getBackupDirPath());
}

void topMainWidget::setDriveList(const IDriveList& drives, const QString& mountTable)
{
    watchDrives(drives, mountTable);
    // The own recording window watches the own list: it is made again on the given
    // drives before that list goes, or the next mount would reach a freed list.
    const bool ownWindowInUse = m_recordMediaWidget == m_ownRecordMediaWidget.get();
    std::unique_ptr<RecordMediaWidget> window(makeRecordMediaWidget());
    if (ownWindowInUse)
        setRecordMediaWidget(window.get());
    m_ownRecordMediaWidget = std::move(window);
    m_ownDriveList.reset();
}

// With "USBPlay" on, a drive's arrival pauses all acts and its removal continues them.
void topMainWidget::watchDrives(const IDriveList& drives, const QString& mountTable)
{
    m_driveList = &drives;
    m_mountTable = mountTable;
    delete m_usbPlayWatch;
    m_usbPlayWatch = new DriveWatch(*m_driveList, m_mountTable, this);
    connect(m_usbPlayWatch, &DriveWatch::driveArrived, this, [this](const RemovableDrive& drive) {
        if (startSettings().USBPlay)
            pauseAllActs();
        qDebug() << "this->USBDisk Path =" << drive.path;
    });
    connect(m_usbPlayWatch, &DriveWatch::driveRemoved, this, [this] {
        if (startSettings().USBPlay)
            continueAllActs();
    });
}

void topMainWidget::setRecordMediaWidget(RecordMediaWidget* window)
{
    m_recordMediaWidget = window;
    setRecordWindow(window);
    if (!window)
        return;
    window->setPlayableCheck([this] { return currentScreenHasPlayableAct(); });
    connect(window, &RecordMediaWidget::signalAllScreenPlayAndRecord, this, &topMainWidget::allScreenPlay);
    connect(window, &RecordMediaWidget::signalRecordPlay, this, &topMainWidget::slotContinueRecord);
    connect(window, &RecordMediaWidget::signalRecordPause, this, &topMainWidget::slotPauseRecord);
    connect(window, &RecordMediaWidget::signalRecordStop, this, &topMainWidget::stopRecord);
    // The classic play bar's stop, hidden or not: all screens stop and the play time goes back to zero.
    connect(window, &RecordMediaWidget::signalRecordWidgetClose, m_classicBar, &controlPlayWidget::slotAllScreenStop);
}

RecordMediaWidget* topMainWidget::makeRecordMediaWidget()
{
    auto* window = new RecordMediaWidget(*m_driveList, *m_clock, *m_dialogs, m_mountTable);
    window->move(800, 400);
    window->hide();
    return window;
}

// Recording.

void topMainWidget::giveRecordSettings()
{
    if (m_recordMediaWidget)
        m_recordMediaWidget->setOutputFileName(&m_ledSystem.config().recordInfo);
}

void topMainWidget::slotOpenRecordSetting()
{
    if (!m_recordMediaWidget)
        return;
    giveRecordSettings();
    m_recordMediaWidget->show();
    // At its place, as far as the desktop reaches.
    WindowPlacement::moveIntoDesktop(m_recordMediaWidget);
    m_autoStopFlag = false;
    m_recordPollTimer->start(m_recordPollInterval);
}

void topMainWidget::forEachRecordingScreen(const std::function<void(DisplayDevice*)>& action)
{
    if (m_recordMode != 1 && m_recordMode != 2)
        return;
    for (DisplayDevice* screen : qAsConst(m_deviceList))
        action(screen);
}

void topMainWidget::setRecordIndicator(bool on)
{
    if (m_playBar)
        m_playBar->beginRecord(on);
}

void topMainWidget::pauseRecord(int v)
{
    if (m_recordPauseState == -1) {
        forEachRecordingScreen([this](DisplayDevice* screen) {
            screen->startRecord();
            setRecordIndicator(true);
        });
        m_recordPauseState = v;
        return;
    }
    m_recordPauseState = v;
    if (v == 1)
        slotContinueRecord();
    else if (v == 0)
        slotPauseRecord();
}

void topMainWidget::slotPauseRecord()
{
    m_recordPauseState = 0;
    forEachRecordingScreen([this](DisplayDevice* screen) {
        screen->pauseRecord();
        setRecordIndicator(false);
    });
}

void topMainWidget::slotContinueRecord()
{
    m_recordPauseState = 1;
    forEachRecordingScreen([this](DisplayDevice* screen) {
        screen->resumeRecord();
        setRecordIndicator(true);
    });
}

void topMainWidget::stopRecord()
{
    m_recordPauseState = -1;
    m_recordMode = m_recordWindow ? m_recordWindow->recordType() : 0;
    // A recording started from the window is ended only by the window.
    if (m_recordMediaWidget && m_recordMediaWidget->isRecording())
        return;
    for (DisplayDevice* screen : qAsConst(m_deviceList)) {
        screen->stopRecord();
        setRecordIndicator(false);
    }
}

void topMainWidget::recordAutoBeStopped()
{
    if (!m_recordMediaWidget || !m_recordMediaWidget->isVisible())
        return;
    m_recordMediaWidget->slotRecordStop();
    m_dialogs->information(nullptr, tr("Hint"), tr("The LED screen Record has been stopped!"));
    recordType() = 0;
}

// USB export and backup of the project.

bool topMainWidget::backupJobRunning() const
{
    return m_backupWorker && m_backupWorker->isRunning();
}

void topMainWidget::slotOpenSendToUSB(int)
{
    slotExportProjectToUSB();
}

void topMainWidget::slotExportProjectToUSB()
{
    if (m_usbDialog || backupJobRunning())
        return;
    m_usbDialog = new Externaldisk(QStringLiteral("KV_Backup"), *m_driveList, *m_dialogs, m_mountTable);
    m_usbDialog->setWindowFlags(Qt::WindowStaysOnTopHint);
    if (m_usbDialogShown)
        m_usbDialogShown(m_usbDialog);
    if (m_usbDialog->exec() == QDialog::Accepted) {
        m_defaultSave();
        const UsbDisk drive = m_usbDialog->currentDisk();
        PlayerBkPro* worker = newBackupWorker();
        worker->setTargetFolder(drive.path + QDir::separator() + QStringLiteral("KVLEDDataV5"));
        worker->setMode(PlayerBkPro::UsbExport);
        worker->setFreeGB(drive.freeGB);
        worker->setListChoice(m_usbDialog->backupMode());
        worker->start();
    }
    delete m_usbDialog;
    m_usbDialog = nullptr;
}

void topMainWidget::slotBackupProject()
{
    const QString folder = m_askBackupFolder();
    if (folder.isEmpty())
        return;
    m_defaultSave();
    PlayerBkPro* worker = newBackupWorker();
    worker->setTargetFolder(folder);
    worker->setMode(PlayerBkPro::FolderBackup);
    if (!m_usbDialog)
        worker->setFreeGB(UsbDisk::gib(QStorageInfo(folder).bytesFree()));
    worker->start();
}

PlayerBkPro* topMainWidget::newBackupWorker()
{
    m_backupWorker = std::make_unique<PlayerBkPro>();
    connect(m_backupWorker.get(), &PlayerBkPro::signalCallBackFinish, this, &topMainWidget::slotCallbackUSBPlayer);
    m_backupWorker->setProjectFile(m_projectState ? m_projectState->projectPath() : QString());
    return m_backupWorker.get();
}

void topMainWidget::slotCallbackUSBPlayer(BACKUP_STATE state)
{
    switch (state) {
    case BackupSucceeded:
        m_dialogs->information(nullptr, tr("Zerur"), tr("The backup successful!"));
        break;
    case BackupNoSpace:
        m_dialogs->information(nullptr, tr("Zerur"), tr("Backup failed! To test whether U disk capacity is enough!"));
        break;
    case BackupCancelled:
        if (m_backupWorker && QFileInfo(m_backupWorker->targetPath()).isDir())
            removeDirKeepingAttrFiles(m_backupWorker->targetPath());
        break;
    default:
        break;
    }
}
