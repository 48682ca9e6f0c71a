#include "Calibrex.h"
#include "LockFile.h"
#include "PresenceLockRefusal.h"
#include "QtDialogs.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    // One copy at a time: a second one leaves at once, without a window, before
    // the window system is even reached.
    ipc::LockFile running("QuenmarV5");
    if (!running.tryLock() && ipc::LockFile::isHeld(running.key()))
        return 0;
    QApplication app(argc, argv);
    if (!running.isLocked()) {
        dialogs::QtDialogs dialogs;
        return dialogs::leaveWithoutPresenceLock(running, QStringLiteral("QuenmarV5"), dialogs);
    }
    WindowPlacement::install(app);
    QApplication::setWindowIcon(QIcon("logo.ico"));
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    Calibrex::instance();
    if (mode == "start") {
        Calibrex::instance()->setRunMode("start");
        QApplication::setQuitOnLastWindowClosed(false);
    } else {
        Calibrex::instance()->setRunMode("end");
    }
    QApplication::exec();
    Calibrex::destroyInstance();
    return 0;
}
