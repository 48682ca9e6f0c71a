#include "PresenceLockRefusal.h"

#include "LockFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

#include <memory>
#include <vector>

namespace dialogs {

int leaveWithoutPresenceLock(const ipc::LockFile& lock, const QString& program, IDialogs& dialogs,
                             const QStringList& translations)
{
    if (ipc::LockFile::isHeld(lock.key()))
        return 0;
    const QString why = QString::fromStdString(lock.errorString());
    qCritical().noquote() << program << "does not start:" << why;
    // A translator takes itself out of the application when it goes, at the end.
    std::vector<std::unique_ptr<QTranslator>> installed;
    for (const QString& file : translations) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file) && QCoreApplication::installTranslator(translator.get()))
            installed.push_back(std::move(translator));
    }
    dialogs.warning(nullptr, program,
                    QCoreApplication::translate("PresenceLock", "%1 cannot start: %2").arg(program, why));
    return 1;
}

} // namespace dialogs
