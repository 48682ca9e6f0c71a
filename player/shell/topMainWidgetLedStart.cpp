// The start of the LED system and the start settings applied at start and later.
#include "topMainWidget.h"

#include "BackupServer.h"
#include "BackupTimer.h"
#include "DialogMutilScreenSetting.h"
#include "DisplayScreenWidget.h"
#include "GlobalPlayerWidget.h"
#include "IAssistantScreens.h"
#include "LedScreenProcess.h"
#include "MainWindowScreenHost.h"
#include "ProjectState.h"
#include "ScreenAssitant.h"
#include "ScreenLayoutFile.h"
#include "ScreenSettingCallBack.h"
#include "SubScreenManagement.h"
#include "controlEditWidget.h"
#include "menuWidget.h"
#include "playback/DisplayDevice.h"
#include "records/LEDGlobalData.h"

#include <QFileInfo>

namespace {

// Turns minutes into the milliseconds a timer takes: 5 minutes become 300000.
constexpr int kMsPerMinute = 60000;

} // namespace

// Brings the system up in a fixed order: program, screens, editor, play, views, layout, backup. A
// second call skips the one-time block, because m_systemStarted is true by then, and repeats the
// rest from the device list on.
void topMainWidget::initLedSystem()
{
    if (!m_systemStarted) {
        m_startupLoadResult = loadStartupProject();
        // Said once, at the start; the file is kept as it is.
        if (m_ledSystem.configUnreadable()) {
            const QString& openError = m_ledSystem.configReadError();
            showReadError(m_ledSystem.configPath(),
                          openError.isEmpty() ? tr("it is empty, cut short or no settings file; it is kept as it is")
                                              : openError + tr("; it is kept as it is"));
        }
        linkDaemonWithStartSettings();
        BackupServer::instance()->setManager(deviceManager());
    }
    // Comes before the branch below, which picks the source of the screens by whether this list is
    // empty.
    rebuildDeviceList();
    if (m_deviceList.isEmpty())
        makeScreensFromConfiguration();
    else
        takeScreensOfProgram();
    if (m_menu)
        m_menu->connectMenus(this);
    if (m_projectState)
        m_projectState->setSaved(true);
    m_editWidget->setAttributePanelFramed(true);
    m_editWidget->slotRefershTree();
    m_editWidget->showCurrentWindowAttributes();
    if (m_assistants)
        m_assistants->loadAssistants();
    const LEDGlobalData& settings = startSettings();
    // Runs while m_systemStarted is still false at the first start. allScreenPlay reads that flag:
    // it then leaves the main window unminimized and, if something plays, emits
    // signalShowHotkeysAwoke. Setting the flag earlier would change both.
    if (settings.AutoPlay)
        allScreenPlay();
    if (!settings.AutoMin)
        showNormal();
    m_systemStarted = true;
    showViewsAtStart();
    if (!m_deviceList.isEmpty())
        saveDefaultLedScreenConfig(m_deviceList.first()->data());
    // Comes after the automatic play, which ends in restoreOutputs and may show the output window
    // again. Hiding the outputs before the play steps could be undone by them.
    applyStartLayout();
    if (settings.backup)
        armBackupTimer();
    // "Minimize After Starts" keeps its promise once everything has started.
    if (settings.AutoMin)
        showMinimized();
}

// Builds the screens from the configured list when the program brought none. Without a
// configuration, or with an empty list, it returns and leaves the views as they are.
void topMainWidget::makeScreensFromConfiguration()
{
    LedScreenManager* configuration = LedScreenProcess::instance()->ledScreenManager();
    QList<ColorLedScreen*>* list = configuration ? configuration->screenList() : nullptr;
    if (!list || list->isEmpty())
        return;
    initScreens(false, QString(), list, list->first());
    if (!m_screenViews.isEmpty()) {
        DisplayScreenWidget* last = m_screenViews.last();
        // Screen numbers count from one and the index passed here from zero, so screen 3 is
        // selected with 2.
        selectScreenAndWindow(last, last->screenNumber() - 1, true);
    }
    giveViewsToContainer();
}

// Needs a filled m_deviceList, since last() on an empty list is not allowed; initLedSystem checks
// that before the call.
void topMainWidget::takeScreensOfProgram()
{
    // Comes first because it may move and resize the views, and the container is fitted to their
    // rectangles on the next line.
    takeNewerScreenLayout();
    fitContainerToViews(m_screenViews);
    giveViewsToContainer();
    m_editWidget->insertComboxItem(&m_deviceList);
    m_currentDevice = m_deviceList.last();
    refillScreenConfiguration();
}

// Screen Size keeps the layout at once, the program only when it is saved. A layout
// kept for this program after its last save holds where its screens stand now.
void topMainWidget::takeNewerScreenLayout()
{
    const QString layoutPath = ScreenLayoutFile::defaultPath();
    const ScreenLayoutFile::Contents layout = ScreenLayoutFile::load(layoutPath);
    const QString& program = m_startupProjectPath;
    // One failed condition keeps the positions of the program. The path has to match, so a layout
    // kept for another program is not applied, and both counts have to match because the loop
    // below pairs the lists by index. Equal file times count as not newer: a layout written at
    // 10:00:05 replaces a program saved at 10:00:00, one written at 10:00:00 does not.
    if (!layout.opened || !layout.programPath || *layout.programPath != program || program.isEmpty()
        || layout.screens.size() != m_deviceList.size() || layout.screens.size() != m_screenViews.size()
        || QFileInfo(layoutPath).lastModified() <= QFileInfo(program).lastModified())
        return;
    // Entry i of the layout belongs to device i and view i; the size checks above keep the index
    // valid in the three lists.
    for (int i = 0; i < m_deviceList.size(); ++i) {
        const LedScreenInfo& place = layout.screens[i];
        LEDScreenData& data = m_deviceList[i]->data();
        data.screenStartX = place.startX;
        data.screenStartY = place.startY;
        data.screenWidth = place.width;
        data.screenHeight = place.height;
        // The device data keeps the position as the layout file holds it, while the view takes the
        // rectangle that placeInContainer returns for it. Both are written in the same pass so
        // that they describe the same place.
        m_screenViews[i]->setScreenRect(DisplayScreenWidget::placeInContainer(
            data.screenId, QRect(place.startX, place.startY, place.width, place.height)));
    }
}

// Shows the views in list order and raises each in turn, so the last one ends on top and stays
// behind as m_currentScreenView.
void topMainWidget::showViewsAtStart()
{
    const bool draggable = startSettings().AllowDrag;
    for (DisplayScreenWidget* view : qAsConst(m_screenViews)) {
        m_currentScreenView = view;
        view->setPropagate(false);
        view->setUnlocked(draggable);
        view->raise();
        view->show();
    }
}

// The setting can only hide: when hideScreen is off, the outputs stay as the start or the play
// left them.
void topMainWidget::applyStartLayout()
{
    if (startSettings().hideScreen)
        hideOutputs();
    applyMouseCursor();
}

// Can be called repeatedly: the timer and its connections are made once, while the interval is
// read from the settings and the timer armed on each call. Connecting again would run several
// backups for one period.
void topMainWidget::armBackupTimer()
{
    if (!m_backupTimer) {
        m_backupTimer = new BackupTimer(*m_clock);
        // Once: each period runs exactly one backup, in the backup thread.
        connect(m_backupTimer, &BackupTimer::timeout, this, &topMainWidget::backupTimeout, Qt::DirectConnection);
        connect(this, &topMainWidget::signalStopBackupThread, m_backupTimer, &BackupTimer::stop);
    }
    takeBackupInterval();
    m_backupTimer->arm(backupIntervalMs());
}

// The timer is armed again after the backup has returned, so the interval counts from the end of a
// backup. With 10 minutes set and a backup that takes 2, the next one begins 12 minutes after the
// last began.
void topMainWidget::backupTimeout()
{
    // A closing player ends the backup thread: no next period.
    if (runPeriodicBackup())
        m_backupTimer->arm(backupIntervalMs());
}

void topMainWidget::takeBackupInterval()
{
    m_backupIntervalMs = startSettings().backupInterval * kMsPerMinute;
}

// Qt hides a window when its flags change, so show() has to follow setWindowFlags. The stay-on-top
// flag remains until allScreenPlay or allScreenStop takes it off.
void topMainWidget::showMainPanel()
{
    showNormal();
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    show();
    m_screensHidden = !isVisible();
}

void topMainWidget::slotOpenSubScreenSetting()
{
    ScreenAssitant* assistants = ScreenAssitant::instance(*m_screenHost);
    // The window is made at the first opening and connected then, so later openings add no second
    // connection. The content is refilled on each opening by the direct call of slotInitUI below.
    if (!m_subScreenManagement) {
        auto* window = new SubScreenManagement(*m_screenHost);
        connect(this, &topMainWidget::changeAssistantMainLEDCount, window,
                &SubScreenManagement::slotChangeAssistantMainLEDCount);
        connect(assistants, &ScreenAssitant::initAssistantsUI, window, &SubScreenManagement::slotInitUI);
        m_subScreenManagement = window;
    }
    m_subScreenManagement->slotInitUI(assistants->assistantDataList());
    m_subScreenManagement->raise();
    m_subScreenManagement->show();
}

void topMainWidget::settingMutilLEDAction()
{
    // The screen list is collected when there is no dialog yet; while one exists, this slot just
    // brings it to the front.
    if (!m_mutilScreenDialog) {
        QList<ScreenData> screens;
        for (const LedScreenInfo& info : qAsConst(*ScreenSettingCallBack::instance()->ledScreenInfoList())) {
            screens.append({std::string(), info.ledName, info.startX, info.startY, info.width, info.height});
        }
        m_mutilScreenDialog = new DialogMutilScreenSetting(*m_screenHost, nullptr, Synchro, screens);
    }
    m_mutilScreenDialog->raise();
    m_mutilScreenDialog->show();
}
