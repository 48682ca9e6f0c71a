// The prerequisite checker `KitInspector`: one at a time, beside the player `Orvexa`.
#include "CheckProcess.h"
#include "DisplayLoss.h"
#include "ExitLog.h"
#include "LinuxProbeBackend.h"
#include "LockFile.h"
#include "PresenceLockRefusal.h"
#include "ProgramLog.h"
#include "QtDialogs.h"
#include "QuitSignals.h"
#include "ToolsListPanel.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    process::ExitLog::install("KitInspector");
    process::startProgramLog();
    QApplication app(argc, argv);
    process::DisplayLoss::install();

    // The player probes this key to see whether a checker runs; a second one leaves quietly.
    dialogs::QtDialogs dialogs;
    ipc::LockFile presence("KitInspector");
    if (!presence.tryLock())
        return dialogs::leaveWithoutPresenceLock(
            presence, QStringLiteral("KitInspector"), dialogs,
            ToolsListPanel::translationFiles(ToolsListPanel::languageFromFlagFiles()));

    process::QuitSignals quitSignals;
    ProbeSetup setup;
    setup.rawSocketProgram = QApplication::applicationDirPath() + QStringLiteral("/QuenmarV5");
    LinuxProbeBackend backend(setup);
    CheckProcess checks(backend, dialogs);
    auto panel = std::make_unique<ToolsListPanel>(checks);
    panel->listenForPlayer();
    panel->show();
    // Its window closes, as by its close button, and so does any message box open.
    QObject::connect(&quitSignals, &process::QuitSignals::quitAsked, panel.get(), &ToolsListPanel::quit);
    panel->runChecks();
    const int code = quitSignals.exec();
    panel.reset();
    process::ExitLog::ending(QStringLiteral("its event loop ended (code %1)").arg(code));
    return 0;
}
