// The player: one per user session, guarded by the "orvexa" lock held for the
// process's life. The steps follow the player's start-up and exit order.
#include "AppStartLogo.h"
#include "CheckerLink.h"
#include "ConfiguratorLink.h"
#include "DirectFramePut.h"
#include "DisplayLoss.h"
#include "ExitLog.h"
#include "GlobalPlayerWidget.h"
#include "HardwareSetting.h"
#include "HelpViewer.h"
#include "LockFile.h"
#include "MallocArenas.h"
#include "PlayerLanguage.h"
#include "PresenceLockRefusal.h"
#include "ProcessHandle.h"
#include "ProjectState.h"
#include "ProcessFunctions.h"
#include "ProgramLog.h"
#include "QtDialogs.h"
#include "QuitSignals.h"
#include "ScreenDisplayList.h"
#include "ShellResources.h"
#include "SoftwareGLThreads.h"
#include "WindowPlacement.h"
#include "archive/ProgramFolder.h"
#include "archive/UserFolders.h"
#include "menuWidget.h"
#include "topMainWidget.h"
#include "video/VlcProcessInstance.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

namespace {

// The checker runs at start only once the data folder exists and the flag file
// lies in the documents folder: never on the very first run. It reads in the
// player's language, told as the menu's checker is.
void runCheckerWhenFlagged(int language)
{
    const QString documents = QDir::fromNativeSeparators(getDocumentsDirPath());
    if (!QFileInfo(documents + QStringLiteral("KVLEDDataV5")).isDir()
        || !QFileInfo::exists(documents + QStringLiteral("validate.kvck")))
        return;
    CheckerLink link;
    link.tellLanguage(language);
    process::runCheckerAndWait();
}

// Only the configuration service is ended; a windowed configuration program is
// named in the log.
bool endsIfService(const process::ProcessEntry& configurator)
{
    if (process::runsAsService(configurator))
        return true;
    qInfo().noquote() << "the configuration program" << configurator.pid
                      << "runs with its window in this session: left to its work";
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    MallocArenas::limit();
    process::ExitLog::install("Orvexa");
    process::startProgramLog();
    SoftwareGLThreads::limit();
    QApplication application(argc, argv);
    process::DisplayLoss::install();
    WindowPlacement::install(application);
    // The screen views then show the frames without copying them.
    DirectFramePut::drawSurfacesInSharedMemory();
    ensureShellResources();
    const int language = PlayerLanguage::saved();
    ipc::LockFile instanceGuard("orvexa");
    if (!instanceGuard.tryLock()) {
        dialogs::QtDialogs dialogs;
        return dialogs::leaveWithoutPresenceLock(instanceGuard, QStringLiteral("Orvexa"), dialogs,
                                                 PlayerLanguage::translations(language).files());
    }

    // A logout, systemctl or kill ends the player as the daemon's exit order does:
    // it saves and tells the daemon, which then does not start it again. One that
    // comes during the start closes the box or ends the wait that holds it, and every
    // later one: the start runs through, and the player quits as its loop starts. One
    // that came earlier was held back since the player's load, and lands here.
    process::QuitSignals quitSignals;

    // Held to the end, so that no video's start or stop loads or unloads libvlc's plugins.
    VlcProcessInstance vlc;
    runCheckerWhenFlagged(language);
    // A checker or configuration service left over from an earlier run of this
    // session. A configuration program the user opened, with its window, is left to
    // its work: the player's commands reach it once it is closed and the player's
    // own service has started.
    const QString leftOver = QStringLiteral("left over from an earlier run of the player");
    process::endProgram(QStringLiteral("KitInspector.exe"), leftOver);
    process::endProgram(QStringLiteral("QuenmarV5.exe"), leftOver, &endsIfService);

    QApplication::setWindowIcon(QIcon(QStringLiteral("logo.ico")));
    QApplication::addLibraryPath(QDir::fromNativeSeparators(getAppDirPath()) + QStringLiteral("imageformats"));
    AppStartLogo::instance()->show();

    topMainWidget* mainWindow = topMainWidget::instance();
    QObject::connect(&quitSignals, &process::QuitSignals::quitAsked, mainWindow, &topMainWidget::saveAndExit);
    process::DisplayLoss::install([mainWindow] { mainWindow->saveWithoutDisplay(); });
    mainWindow->registerGlobalHotkeys();
    mainWindow->setAcceptDrops(true);
    mainWindow->hide();
    mainWindow->buildTrayIcon();
    // "Screen Size" opens the screen settings dialog; the main window deletes it when done.
    mainWindow->setScreenSettingDialogFactory([mainWindow] { return new HardwareSetting(mainWindow->screenHost()); });
    process::openAndCloseHelpViewer(getHelpFilePath());
    emit mainWindow->signalInitLedSystem();

    // The one window that holds the screen views.
    ScreenDisplayList displays;
    auto* globalPlayer = new GlobalPlayerWidget(mainWindow->screenHost(), displays);
    globalPlayer->setGeometry(0, 0, 512, 512);
    globalPlayer->initContextMenu();
    mainWindow->setGlobalPlayerWidget(globalPlayer);
    globalPlayer->applyTopMost();
    globalPlayer->show();
    mainWindow->connectScreenConfiguration();
    mainWindow->initLedSystem();
    mainWindow->placeBesideContainer(mainWindow);

    AppStartLogo::release();
    mainWindow->show();
    quitSignals.exec();

    // Known by its link, so that it is ended even where its /proc entries are
    // closed to the player (a service given the packet-capture right).
    const process::ProcessHandle service = mainWindow->configuratorLink()->takeService();
    topMainWidget::releaseInstance();
    delete globalPlayer;
    // Told to quit when the windows went, and its link closed: it quits once its
    // last frames have left, within 10 s. It is waited for longer than that, and
    // signalled only when it is still there then; killed 3 s later.
    const QString quit = QStringLiteral("the player quit");
    constexpr int kConfiguratorQuitMs = 15000;
    constexpr int kConfiguratorSignalledMs = 3000;
    process::endLinkedProgram(service, QStringLiteral("QuenmarV5.exe"), quit, &process::runsAsService,
                              kConfiguratorSignalledMs, kConfiguratorQuitMs - kConfiguratorSignalledMs);
    process::endProgram(QStringLiteral("QuenmarV5.exe"), quit, &process::runsAsService, kConfiguratorQuitMs);
    process::endProgram(QStringLiteral("KitInspector.exe"), quit);
    process::ExitLog::ending(QStringLiteral("its event loop ended"));
    return 0;
}
