#include "topMainWidget.h"

#include "AppStartLogo.h"
#include "AssistantFile.h"
#include "BackupServer.h"
#include "BackgroundMusicLink.h"
#include "BgPixSettingPanel.h"
#include "CheckerLink.h"
#include "ConfiguratorLink.h"
#include "DaemonExitReason.h"
#include "DaemonLink.h"
#include "DisplayScreenWidget.h"
#include "EventWait.h"
#include "ExitLog.h"
#include "DlgHotkeysAwoke.h"
#include "IDriveList.h"
#include "HubScoreBoardHost.h"
#include "IpcFrameCodec.h"
#include "LedScreenProcess.h"
#include "LinkRecords.h"
#include "MainWindowMenuHost.h"
#include "MainWindowScreenHost.h"
#include "PanelResources.h"
#include "PeriodicBackup.h"
#include "ProcessFunctions.h"
#include "PlayerBkPro.h"
#include "PlayerLanguage.h"
#include "ProjectState.h"
#include "RecordMediaWidget.h"
#include "ScreenAssistantsLink.h"
#include "ScreenAssitant.h"
#include "ScreenSettingCallBack.h"
#include "ShellResources.h"
#include "StartSettingPanel.h"
#include "StartSettingsFile.h"
#include "weather/WeatherDataTransfer.h"
#include "SubScreenManagement.h"
#include "SystemClock.h"
#include "BackupTimer.h"
#include "archive/DataFolder.h"
#include "archive/ProgramFolder.h"
#include "controlEditWidget.h"
#include "controlPlayWidget.h"
#include "overlay/MaterialSpots.h"
#include "overlay/Notice.h"
#include "overlay/PPTPlayer.h"
#include "menuWidget.h"
#include "playback/DisplayDevice.h"
#include "project/CopyAndPaste.h"
#include "project/TempletActFile.h"
#include "records/LEDGlobalData.h"
#include "runtime/ElementWalk.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QMenu>
#include <QProcess>
#include <QScopedValueRollback>
#include <QSettings>
#include <QTranslator>

namespace {

topMainWidget* g_mainWindow = nullptr;

// The configuration program gets this time to come up before the daemon starts.
constexpr int kConfiguratorStartMs = 1000;
constexpr int kTrayMessageMs = 5000;
constexpr int kThemeCount = 5;
// The GUI thread waits this long for "Steerwell" to start.
constexpr int kRemoteStartMs = 30000;

void reportStep(const QString& message)
{
    AppStartLogo::instance()->showStartMessage(message);
}

} // namespace

topMainWidget* topMainWidget::instance()
{
    if (!g_mainWindow) {
        g_mainWindow = new topMainWidget;
        g_mainWindow->gateVideoProgress();
    }
    return g_mainWindow;
}

IScreenHost& topMainWidget::screenHost()
{
    return *m_screenHost;
}

topMainWidget* topMainWidget::existingInstance()
{
    return g_mainWindow;
}

void topMainWidget::releaseInstance()
{
    delete g_mainWindow;
    g_mainWindow = nullptr;
}

topMainWidget::topMainWidget()
    : m_dataDir(getDataDirPath()) // makes the data folder
    , m_unnamedDir(getUnnamedDirPath())
    , m_templetFile(std::make_unique<TempletActFile>())
    , m_screenHost(std::make_unique<MainWindowScreenHost>(*this))
    , m_screenAssistants(std::make_unique<ScreenAssistantsLink>(*m_screenHost))
    , m_assistants(m_screenAssistants.get())
{
    ensureShellResources();
    ui.setupUi(this);
    createLinks();
    reportStep(tr("Application Starting"));
    reportStep(tr("Initialize screen process"));
    startConfigurator();
    reportStep(tr("Initialize language"));
    initFrame();
    reportStep(tr("Initialize Theme"));
    initPanels();
    initPlayControl();
    initExport();
    m_ownRecordMediaWidget.reset(makeRecordMediaWidget());
    setRecordMediaWidget(m_ownRecordMediaWidget.get());
    // Files dropped onto the hub go to the program editor.
    setAcceptDrops(true);
    reportStep(tr("Waitting process to complete start..."));
    processEventsFor(SystemClock::instance(), kConfiguratorStartMs);
    reportStep(tr("Waitting the finger daemon finger starting..."));
    m_daemonLink->startDaemon();
    reportStep(tr("Connecting..."));
    reportStep(tr("Loading program..."));
    reportStep(tr("Open the remote screen..."));
    m_constructed = true;
}

topMainWidget::~topMainWidget()
{
    QLocale::setDefault(m_localeBefore);
    // The inserted content may ask for its next file from the model's thread
    // until it ends, which can be after the hub's file list is gone.
    if (m_spots)
        m_spots->setFileSource(nullptr);
    // The backup thread ends before anything it could reach goes; a backup
    // waiting for this thread to save would otherwise never let it end.
    m_periodicBackup->close();
    emit signalStopBackupThread();
    delete m_backupTimer;
    m_backupTimer = nullptr;
    BackupServer::release();
    if (!m_closing)
        saveBeforeExit(false);
    stopRemote();
    // Sent whether or not saving sent it.
    sendToConfigurator(LinkRecords::withValue(LinkRecords::kOpenUI, LinkRecords::kQuit));
    slotHardwareSettingFinished();
    // The start-settings panel and the tray menu have no parent.
    delete m_startSettingPanel;
    m_daemonLink->closeSocket();
    if (m_cursorOverridden)
        QApplication::restoreOverrideCursor();
    delete m_trayMenu;
    deleteToolWindows();
    delete m_mutilScreenDialog;
    delete m_subScreenManagement;
    // Its frames are views of this window.
    ScreenAssitant::destroyInstance();
    // The tool singletons that serve only this window go with it.
    BgPixSettingPanel::release();
    LedScreenProcess::destroyInstance();
    ScreenSettingCallBack::destroyInstance();
}

void topMainWidget::createLinks()
{
    m_configuratorLink = new ConfiguratorLink({}, this);
    connect(m_configuratorLink, &ConfiguratorLink::recordReceived, this, &topMainWidget::handleConfiguratorRecord);
    m_daemonLink = new DaemonLink(startSettings(), startSettingsPath(), {}, this);
    connect(m_daemonLink, &DaemonLink::exitOrdered, this, [this] {
        // The daemon asks again in each tick of its exit window: once is enough.
        if (m_closing)
            return;
        process::ExitLog::ending(DaemonExitReason::of(startSettings(), QTime::currentTime()));
        saveAndExit();
    });
    m_checkerLink = new CheckerLink({}, this);
}

void topMainWidget::startConfigurator()
{
    // Not waited for: it links back to the player once it runs.
    m_configuratorLink->startConfigurator();
    repaint();
}

void topMainWidget::sendToConfigurator(const QByteArray& record)
{
    m_configuratorLink->send(record);
}

void topMainWidget::sendScreenSize(quint16 width, quint16 height)
{
    m_configuratorLink->ensureConfigurator();
    sendToConfigurator(LinkRecords::screenSize(width, height));
}

void topMainWidget::sendLanguage(int id)
{
    m_configuratorLink->ensureConfigurator();
    sendToConfigurator(LinkRecords::withValue(LinkRecords::kLanguage, static_cast<quint16>(id)));
}

void topMainWidget::sendOpenUI(quint16 value)
{
    if (m_minimizeOnFirstOpen) {
        showMinimized();
        m_minimizeOnFirstOpen = false;
        m_screensHidden = !isVisible();
    }
    m_configuratorLink->ensureConfigurator();
    sendToConfigurator(LinkRecords::withValue(LinkRecords::kOpenUI, value));
}

void topMainWidget::sendDevicePower(quint16 value)
{
    sendToConfigurator(LinkRecords::devicePower(value));
}

void topMainWidget::sendBrightness(quint16 value)
{
    sendToConfigurator(LinkRecords::withValue(LinkRecords::kBrightness, value));
}

void topMainWidget::sendPlayModeGeometry(quint16 mode)
{
    if (m_workingMode != 0)
        return;
    m_configuratorLink->ensureConfigurator();
    if (m_currentScreenView)
        sendToConfigurator(LinkRecords::playModeGeometry(mode, m_currentScreenView->geometry()));
}

void topMainWidget::sendOpenUIToCalibrex1()
{
    defaultSaveForAttrs();
    sendOpenUI(LinkRecords::kHardwarePanel);
}

void topMainWidget::sendOpenUIToCalibrex2()
{
    sendOpenUI(LinkRecords::kBrightnessPanel);
}

void topMainWidget::sendOpenUIToCalibrex4()
{
    sendOpenUI(LinkRecords::kOutputAreaEditor);
}

void topMainWidget::handleConfiguratorRecord(const QByteArray& record)
{
    switch (IpcFrame::byteAt(record, 0)) {
    case LinkRecords::kOpenUsbSending:
        emit signalOpenSendToUSB(IpcFrame::byteAt(record, 1));
        break;
    case LinkRecords::kScreenTestEnded:
        showAllScreen();
        m_screensHidden = !isVisible();
        break;
    case LinkRecords::kWorkingModeReply:
        m_workingMode = IpcFrame::byteAt(record, 1);
        if (m_startupLoadResult == 0)
            emit checkSendMode();
        break;
    case LinkRecords::kVersionReply: {
        const LinkRecords::VersionReply reply = LinkRecords::versionReply(record);
        m_versionText = reply.version;
        m_workingMode = reply.workingMode;
        if (m_startupLoadResult == 0)
            emit checkSendMode();
        sendLanguage(m_languageId);
        break;
    }
    default:
        break;
    }
}

void topMainWidget::linkDaemonWithStartSettings()
{
    const DaemonLink::FileProblem problem = m_daemonLink->linkDaemonWithStartSettings();
    if (problem.error.isEmpty())
        return;
    if (problem.reading)
        showReadError(startSettingsPath(), problem.error);
    else
        showWriteError(startSettingsPath(), problem.error);
}

void topMainWidget::startToolsCheck()
{
    m_checkerLink->startToolsCheck(m_languageId);
}

QString topMainWidget::startSettingsPath() const
{
    return QDir::fromNativeSeparators(m_dataDir) + QLatin1String(StartSettingsFile::kFileName);
}

void topMainWidget::loadStartSettings(const QString& path)
{
    StartSettingsFile::load(path, startSettings());
}

void topMainWidget::saveStartSettings(const QString& path)
{
    QString error;
    if (StartSettingsFile::save(path, startSettings(), &error))
        return;
    qWarning() << "Start settings not saved to" << path << ":" << error;
    if (!m_exitUnwatched)
        showWriteError(path, error);
}

void topMainWidget::openSoftSettingPanel()
{
    loadStartSettings(startSettingsPath());
    delete m_startSettingPanel;
    m_startSettingPanel = new StartSettingPanel;
    connect(m_startSettingPanel, &StartSettingPanel::sendStartStruct, this, &topMainWidget::slotReciveStruct);
    m_startSettingPanel->setStartSetting(&startSettings());
    m_startSettingPanel->show();
    m_startSettingPanel->raise();
}

void topMainWidget::slotReciveStruct()
{
    saveStartSettings(startSettingsPath());
    setScreenTopMost(startSettings().topMost);
    setScreensDraggable(startSettings().AllowDrag);
    // A running timer takes the new interval at its next period, even with the backup switched off.
    takeBackupInterval();
    // Switching the backup off leaves a running timer to the end of the player.
    if (startSettings().backup)
        armBackupTimer();
    applyMouseCursor();
    m_daemonLink->sendStartSettingsIfRunning();
}

void topMainWidget::setScreenTopMost(bool on)
{
    m_screensTopMost = on;
    // Every Stop sets the flag the settings hold: the file is written for a change only.
    if (startSettings().topMost != on) {
        startSettings().topMost = on;
        saveStartSettings(startSettingsPath());
    }
    if (m_currentDevice)
        m_currentDevice->data().topScreen = on;
    // Changing the flag hides the window: it comes back unless the screens are hidden.
    if (!m_outputWindow)
        return;
    m_outputWindow->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (!m_screensHidden)
        m_outputWindow->show();
}

void topMainWidget::applyMouseCursor()
{
    const QCursor cursor(startSettings().hideMouse ? Qt::BlankCursor : Qt::ArrowCursor);
    if (m_cursorOverridden) {
        QApplication::changeOverrideCursor(cursor);
        return;
    }
    QApplication::setOverrideCursor(cursor);
    m_cursorOverridden = true;
}

void topMainWidget::startRemote()
{
    stopRemote();
    m_steerwellProcess = std::make_unique<QProcess>();
    // Started by its absolute path beside the player, never searched for.
    m_steerwellProcess->start(process::programPath(QStringLiteral("Steerwell.exe")), {}, QIODevice::ReadWrite);
    // A program that does not start is not reported.
    m_steerwellProcess->waitForStarted(kRemoteStartMs);
}

void topMainWidget::stopRemote()
{
    if (!m_steerwellProcess)
        return;
    m_steerwellProcess->kill();
    m_steerwellProcess->waitForFinished();
    m_steerwellProcess.reset();
}

void topMainWidget::slotOpenUsingFile()
{
    // In place of the viewer opened before; the user's own viewers are left alone.
    m_helpViewer.show(getManualFilePath());
}

void topMainWidget::sendExitRecords()
{
    sendToConfigurator(LinkRecords::withValue(LinkRecords::kOpenUI, LinkRecords::kQuit));
    m_daemonLink->sendDaemonClose();
}

void topMainWidget::initFrame()
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(tr("Orvexa"));
    setAcceptDrops(false);
    setMouseTracking(true);
    setFixedSize(800, 600);
    setPlayerWindowIcon(this);
    slotChangeTheme(1);
    createMenu();
    createP7Bar();

    m_appTranslator = new QTranslator(this);
    installTranslation(m_appTranslator, QStringLiteral(":/qm_page/orvexa_en.qm"));
    // The start-up language is Chinese until the saved one is applied.
    changeLanguage(English);
    changeLanguage(Chinese);

    m_qtTranslator = new QTranslator(this);
    installTranslation(m_qtTranslator, QStringLiteral(":/qm_page/qt_zh_CN.qm"));
}

void topMainWidget::initPanels()
{
    createClassicBar();
    // Weather materials reach the service only once the store is connected; its
    // city list comes when the service answers, holding neither the start nor a quit.
    WeatherDataTransfer* weather = WeatherDataTransfer::instance();
    weather->webClient().setService(WeatherService::fromSettings(QSettings()));
    weather->loadCityListLater(&m_ledSystem);
    m_editWidget = new controlEditWidget(ui.widget_edit);
    m_editWidget->setAcceptDrops(false);
    ui.editLayout->addWidget(m_editWidget, 0, 0);
    connect(this, &topMainWidget::signalInitLedSystem, m_editWidget, &controlEditWidget::initSystem);
    if (!m_editorCommands)
        m_editorCommands = m_editWidget;
    connectMenuAndEditor();
    connect(m_editWidget, &controlEditWidget::changePlayStatus, m_classicBar, &controlPlayWidget::changePlayStatus);
    connect(m_editWidget, &controlEditWidget::changeRecordTwinkle, m_classicBar, &controlPlayWidget::beginRecord);
}

void topMainWidget::installTranslation(QTranslator* translator, const QString& file)
{
    if (!translator)
        return;
    // A file that does not load leaves the translator empty: texts show in English.
    translator->load(file);
    QCoreApplication::installTranslator(translator);
}

void topMainWidget::changeLanguage(CFG_SYSTEM_UI_LANGUAGE id)
{
    const PlayerLanguage::Translations language = PlayerLanguage::translations(id);
    if (language.code.isEmpty() || !m_appTranslator)
        return;
    m_languageCode = language.code;
    m_languageId = id;
    const QString previousScreenName = tr("LED");
    // Set before the translations, whose change tells the windows: a calendar then
    // names months and days in the new language.
    QLocale::setDefault(language.locale);
    installTranslation(m_appTranslator, language.player);
    // Qt's own dialogs and buttons speak the chosen language too; English is their source.
    if (m_qtTranslator && language.qt.isEmpty())
        QCoreApplication::removeTranslator(m_qtTranslator);
    else
        installTranslation(m_qtTranslator, language.qt);
    // Screens made before the language-change event arrives take the new name.
    retranslateTitle();
    renameDefaultScreens(previousScreenName, tr("LED"));
    // During construction the configuration program is still coming up and holds
    // no presence key yet; a probe would start it again. Its version reply
    // brings the language anyway.
    m_menu->setMenuBarWidth(id);
    // The full layout, and the P7 bar's stopped face.
    slotChangePlayMode(ModeEditing);
    if (m_constructed)
        sendLanguage(m_languageId);
}

void topMainWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        retranslateTitle();
    }
}

void topMainWidget::retranslateTitle()
{
    setWindowTitle(tr("Orvexa"));
}

QString topMainWidget::numberedScreenName(int number) const
{
    return tr("LED") + QString::number(number);
}

void topMainWidget::slotChangeTheme(SYSTEM_THEME_TYPE theme)
{
    if (theme < 0 || theme >= kThemeCount)
        return;
    QFile file(QStringLiteral(":/main_page/theme/Theme%1/Theme.qss").arg(theme + 1));
    if (!file.open(QIODevice::ReadOnly))
        return;
    setStyleSheet(QString::fromUtf8(file.readAll()));
    update();
}

void topMainWidget::buildTrayIcon()
{
    ensurePanelResources();
    m_trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/main_page/images/P7_Icon/logo_icon.png")), this);
    m_trayIcon->setToolTip(tr("Orvexa"));
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &topMainWidget::trayiconActivated);

    m_trayMenu = new QMenu;
    m_trayMenu->addAction(tr("Minimized (&I)"), this, &QWidget::hide);
    m_trayMenu->addAction(tr("Restore (&R)"), this, &QWidget::showNormal);
    m_trayMenu->addSeparator();
    // The operator's exit, as File -> Exit: asked while the player can still stay.
    m_trayMenu->addAction(tr("Exit (&Q)"), this, &topMainWidget::slotPlayerClose);
    m_trayIcon->setContextMenu(m_trayMenu);

    // Desktops without a tray keep the menu but show nothing.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_trayIcon->show();
        m_trayIcon->showMessage(tr("Orvexa"), tr("The Orvexa Process"), QSystemTrayIcon::Information,
                                kTrayMessageMs);
    }
}

void topMainWidget::trayiconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::DoubleClick)
        return;
    showNormal();
    raise();
}

void topMainWidget::soltPlayerMinimize()
{
    showMinimized();
    m_screensHidden = !isVisible();
}

void topMainWidget::soltEditPlayerMinimize()
{
    if (m_outputWindow && m_outputWindow->isVisible())
        showOutputs();
    showMinimized();
}

void topMainWidget::showEvent(QShowEvent* event)
{
    if (!m_playing && m_outputWindow)
        m_screensHidden = !m_outputWindow->isVisible();
    QWidget::showEvent(event);
    placeBesideContainer(this);
}

void topMainWidget::updateF5()
{
    if (!m_playing)
        return;
    const QSize size = this->size();
    showMaximized();
    resize(size);
    showMinimized();
    m_screensHidden = false;
}

LEDGlobalData& topMainWidget::startSettings()
{
    return m_ledSystem.config();
}

void topMainWidget::slotPlayerClose()
{
    // The tray's Exit can come while an exit still asks its questions: that exit
    // answers for both.
    if (m_exitAsking)
        return;
    const QScopedValueRollback<bool> asking(m_exitAsking, true);
    setWindowFlags(windowFlags() & ~Qt::WindowStaysOnTopHint);
    show();
    // Changes to a program that belongs to no file are saved where the user says.
    const bool fileToChoose = m_projectState && m_projectState->fileToSaveWithoutAsking().isEmpty();
    if (startSettings().NeedToSavePro && !(fileToChoose && m_projectState->hasUnsavedChanges())) {
        saveAssistantsAndExit();
        return;
    }
    switch (askToClose()) {
    case CloseAnswer::SaveAndExit:
        if (fileToChoose && !m_menu->saveUnderChosenName())
            break;
        saveAssistantsAndExit();
        break;
    case CloseAnswer::ExitWithoutSaving:
        // The destructor then asks only when the project still asks to be saved.
        if (m_projectState)
            m_projectState->setSaved(true);
        QCoreApplication::exit(0);
        break;
    case CloseAnswer::Stay:
        break;
    }
}

topMainWidget::CloseAnswer topMainWidget::askToClose()
{
    if (m_projectState && m_projectState->hasUnsavedChanges()) {
        static const CloseAnswer byButton[] = {CloseAnswer::SaveAndExit, CloseAnswer::ExitWithoutSaving,
                                               CloseAnswer::Stay};
        const int button = m_dialogs->choice(this, tr("Tip"), tr("Whether to save and exit?"),
                                             {tr("Yes"), tr("No"), tr("Cancel")});
        return button < 0 ? CloseAnswer::Stay : byButton[button];
    }
    const int button = m_dialogs->choice(this, tr("Tip"), tr("Exit or not?"), {tr("Yes"), tr("Cancel")});
    return button == 0 ? CloseAnswer::ExitWithoutSaving : CloseAnswer::Stay;
}

void topMainWidget::saveAssistantsAndExit()
{
    saveAssistants();
    // The user asked to leave: a save that fails is said, and the user may stay
    // with the edits rather than lose them.
    if (saveBeforeExit(true, true))
        exitNow();
}

void topMainWidget::saveAndExit()
{
    saveBeforeExit(true);
    exitNow();
}

void topMainWidget::exitNow()
{
    m_closing = true;
    QCoreApplication::exit(0);
}

bool topMainWidget::saveBeforeExit(bool silent, bool offerToStay)
{
    // An exit nobody watches (the daemon's order, a signal) says nothing: a file it
    // cannot write goes to the log alone.
    const bool unwatched = silent && !offerToStay;
    // Soft Settings still open keep what was changed in them, as their close does.
    if (m_startSettingPanel && m_startSettingPanel->isVisible()) {
        const QScopedValueRollback<bool> closing(m_exitUnwatched, unwatched);
        m_startSettingPanel->close();
    }
    const bool wasPlaying = m_playing;
    allScreenStop(true);
    if (projectAsksToBeSaved()) {
        if (silent) {
            if (!saveForExit(true, offerToStay)) {
                // Staying: the screens play on as they did. Unless an exit was
                // ordered while the question stood: that ended the question's
                // loop, which reads as "stay", and the program ends all the same.
                if (wasPlaying && !m_closing)
                    allScreenPlay();
                return false;
            }
        } else if (m_dialogs->choice(this, tr("Tip"), tr("Whether to save and exit?"), {tr("Yes"), tr("No")}) == 0) {
            saveAssistants();
            saveForExit(false);
        }
    }
    saveSettings(!unwatched);
    sendExitRecords();
    return true;
}

void topMainWidget::saveSettings(bool sayFailure)
{
    // A file that could not be read was said at the start and is kept as it is.
    if (m_ledSystem.configUnreadable())
        return;
    QString error;
    if (m_ledSystem.saveConfig(&error))
        return;
    qWarning() << "Settings not saved to" << m_ledSystem.configPath() << ":" << error;
    if (sayFailure)
        showWriteError(m_ledSystem.configPath(), error);
}

bool topMainWidget::projectAsksToBeSaved()
{
    return m_projectState && (m_projectState->needsSaving() || startSettings().NeedToSavePro);
}

void topMainWidget::saveWithoutDisplay()
{
    if (projectAsksToBeSaved())
        saveForExit(true);
    saveSettings(false);
    sendExitRecords();
}

void topMainWidget::saveAssistants()
{
    ScreenAssitant* assistants = ScreenAssitant::existingInstance();
    QString error;
    if (assistants && !assistants->saveAssistants(&error))
        showWriteError(AssistantFile::path(), error);
}

void topMainWidget::setDialogs(dialogs::IDialogs& dialogs)
{
    m_dialogs = &dialogs;
    m_menu->setDialogs(dialogs);
}

void topMainWidget::attachLedSystem(DisplayDeviceManager* system)
{
    m_deviceManager = system;
    m_deviceList.clear();
    m_currentDevice = nullptr;
    emit signalInitLedSystem();
}

void topMainWidget::selectScreenByIndex(int index)
{
    rebuildDeviceList();
    if (index >= 0 && index < m_deviceList.size())
        m_editWidget->slotComboxSelected(index);
}

DisplayDevice* topMainWidget::selectDeviceByUid(const QString& uid)
{
    if (uid.isEmpty())
        return nullptr;
    DisplayDevice* found = m_currentDevice;
    if (m_deviceManager) {
        // The last screen with the uid wins, as the model keeps uids unique only by convention.
        forEachIn(*m_deviceManager, [&](DisplayDevice* screen) {
            if (QString::fromStdString(screen->data().uid) == uid)
                found = screen;
        });
    }
    return found;
}

void topMainWidget::setCurrentDevice(DisplayDevice* device)
{
    m_currentDevice = device;
    m_editWidget->copyAndPaste()->setCurrentScreen(device);
}

void topMainWidget::selectScreen(DisplayScreenWidget* view, int index)
{
    selectScreenAt(view, index, [] {});
}

void topMainWidget::selectScreenAndWindow(DisplayScreenWidget* view, int index, bool highlight)
{
    selectScreenAt(view, index, [this, view, highlight] { m_editWidget->showWindowSelections(view, highlight); });
}

void topMainWidget::selectScreenAt(DisplayScreenWidget* view, int index, const std::function<void()>& beforeHidingPanel)
{
    m_currentScreenView = view;
    if (index < 0 || index >= m_deviceList.size())
        return;
    m_currentDevice = m_deviceList[index];
    m_editWidget->setScreenComboIndex(index);
    m_editWidget->copyAndPaste()->setCurrentScreen(m_currentDevice);
    m_editWidget->slotRefershTree();
    beforeHidingPanel();
    m_editWidget->hideWindowPanel();
}

bool topMainWidget::allScreensPlaying() const
{
    return m_deviceManager && m_deviceManager->allScreensPlay();
}

#include "moc_topMainWidget.cpp"
