#include "PresenceLockRefusal.h"

#include "LockFile.h"

#include <QCoreApplication>
#include <QDebug>

namespace dialogs {

int leaveWithoutPresenceLock(const ipc::LockFile& lock, const QString& program, IDialogs& dialogs)
{
    if (ipc::LockFile::isHeld(lock.key()))
        return 0;
    const QString why = QString::fromStdString(lock.errorString());
    qCritical().noquote() << program << "does not start:" << why;
    dialogs.warning(nullptr, program,
                    QCoreApplication::translate("PresenceLock", "%1 cannot start: %2").arg(program, why));
    return 1;
}

} // namespace dialogs
