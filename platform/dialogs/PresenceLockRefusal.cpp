#include "PresenceLockRefusal.h"

#include "ExitLog.h"
#include "InstalledTranslations.h"
#include "LockFile.h"
#include "QuitSignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

namespace dialogs {

int leaveWithoutPresenceLock(const ipc::LockFile& lock, const QString& program, IDialogs& dialogs,
                             const QStringList& translations)
{
    if (ipc::LockFile::isHeld(lock.key())) {
        process::ExitLog::ending(QStringLiteral("another copy runs"));
        return 0;
    }
    const QString why = QString::fromStdString(lock.errorString());
    qCritical().noquote() << program << "does not start:" << why;
    process::ExitLog::ending(QStringLiteral("without its presence lock"));
    // A translator takes itself out of the application when it goes, at the end.
    const auto installed = installTranslations(translations);
    // Held back since the program's load: a logout, kill or Ctrl-C closes the box
    // and ends the program as its own quit does, instead of waiting on the box.
    const process::QuitSignals quitSignals;
    dialogs.warning(nullptr, program,
                    QCoreApplication::translate("PresenceLock", "%1 cannot start: %2").arg(program, why));
    return quitSignals.isAsked() ? 0 : 1;
}

} // namespace dialogs
