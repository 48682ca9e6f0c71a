// The prerequisite checker `KitInspector`: one at a time, beside the player `Orvexa`.
#include "CheckProcess.h"
#include "LinuxProbeBackend.h"
#include "LockFile.h"
#include "PresenceLockRefusal.h"
#include "QtDialogs.h"
#include "ToolsListPanel.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    // The player probes this key to see whether a checker runs; a second one leaves quietly.
    dialogs::QtDialogs dialogs;
    ipc::LockFile presence("KitInspector");
    if (!presence.tryLock())
        return dialogs::leaveWithoutPresenceLock(
            presence, QStringLiteral("KitInspector"), dialogs,
            ToolsListPanel::translationFiles(ToolsListPanel::languageFromFlagFiles()));

    ProbeSetup setup;
    setup.rawSocketProgram = QApplication::applicationDirPath() + QStringLiteral("/QuenmarV5");
    LinuxProbeBackend backend(setup);
    CheckProcess checks(backend, dialogs);
    auto panel = std::make_unique<ToolsListPanel>(checks);
    panel->listenForPlayer();
    panel->show();
    panel->runChecks();
    QApplication::exec();
    panel.reset();
    return 0;
}
