// The watchdog daemon `OrvexaDeamonV5`: one per user, beside the player `Orvexa`.
#include "AutoStartEntry.h"
#include "DisplayLoss.h"
#include "ExitLog.h"
#include "GuardProcess.h"
#include "GuardTray.h"
#include "LockFile.h"
#include "PresenceLockRefusal.h"
#include "ProgramLog.h"
#include "QtDialogs.h"
#include "QuitSignals.h"
#include "SystemGuardClock.h"
#include "SystemProcessControl.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>
#include <QTranslator>

#include <memory>

namespace {

const QString kPlayerName = QStringLiteral("Orvexa");
// The tray speaks Chinese only: the source texts are English.
const QString kTranslation = QStringLiteral(":/orvexadeamon_zh.qm");

QString startSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + QStringLiteral("/KVLEDDataV5/startcfg.kvsetting");
}

} // namespace

int main(int argc, char** argv)
{
    process::ExitLog::install("OrvexaDeamonV5");
    process::startProgramLog();
    QApplication app(argc, argv);
    process::DisplayLoss::install();
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral("tray.ico")));

    // The presence key tells the player that the daemon runs; a second daemon leaves
    // quietly, one that cannot have the key at all (its runtime folder refused) says
    // why, in its log and to the user.
    ipc::LockFile presence("OrvexaDeamonV5");
    if (!presence.tryLock()) {
        dialogs::QtDialogs dialogs;
        return dialogs::leaveWithoutPresenceLock(presence, QStringLiteral("OrvexaDeamonV5"), dialogs, {kTranslation});
    }

    // Ending the session ends the daemon the normal way, as "Exit (&Q)" does.
    process::QuitSignals quitSignals;
    QObject::connect(&quitSignals, &process::QuitSignals::quitAsked, &app, &QCoreApplication::quit);

    QTranslator translator;
    if (translator.load(kTranslation))
        QApplication::installTranslator(&translator);

    SystemGuardClock clock;
    process::SystemProcessControl processes;
    GuardSetup setup;
    setup.playerPath = QApplication::applicationDirPath() + '/' + kPlayerName;
    setup.startSettingsPath = startSettingsPath();
    auto guard = std::make_unique<GuardProcess>(setup, clock, processes);
    GuardTray tray;
    QObject::connect(guard.get(), &GuardProcess::reLoadIcon, &tray, &GuardTray::reLoadIcon);
    QObject::connect(guard.get(), &GuardProcess::reloadIconImage, &tray, &GuardTray::reloadIconImage);

    // Said in the log and to the user once per start; the guard works without it.
    QString error;
    if (!AutoStartEntry::registerAutoRun(QApplication::applicationFilePath(), &error))
        tray.tellNotWritten(AutoStartEntry::entryPath(QApplication::applicationFilePath()), error);
    guard->slotLoadAtttrs();

    const int code = quitSignals.exec();
    guard.reset();
    process::ExitLog::ending(QStringLiteral("its event loop ended (code %1)").arg(code));
    return 0;
}
