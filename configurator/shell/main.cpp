#include "Calibrex.h"
#include "DisplayLoss.h"
#include "ExitLog.h"
#include "InterprocessCommunication.h"
#include "LockFile.h"
#include "PresenceLockRefusal.h"
#include "ProcessFunctions.h"
#include "ProgramLog.h"
#include "QtDialogs.h"
#include "QuitSignals.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    // The player drives the hardware through this program: whatever ends it, its
    // log tells why.
    process::ExitLog::install("QuenmarV5");
    process::startProgramLog();
    // One copy at a time: a second one leaves at once, without a window, before
    // the window system is even reached.
    ipc::LockFile running("QuenmarV5");
    if (!running.tryLock() && ipc::LockFile::isHeld(running.key())) {
        process::ExitLog::ending(QStringLiteral("another copy runs"));
        return 0;
    }
    QApplication app(argc, argv);
    process::DisplayLoss::install();
    if (!running.isLocked()) {
        dialogs::QtDialogs dialogs;
        return dialogs::leaveWithoutPresenceLock(running, QStringLiteral("QuenmarV5"), dialogs,
                                                 Calibrex::translationFiles(Calibrex::kStartLanguage));
    }
    WindowPlacement::install(app);
    QApplication::setWindowIcon(QIcon("logo.ico"));
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    Calibrex::instance();
    if (mode == process::serviceArgument()) {
        Calibrex::instance()->setRunMode("start");
        QApplication::setQuitOnLastWindowClosed(false);
        // The service serves one player: it never outlives it.
        if (InterprocessCommunication::exists())
            QObject::connect(InterprocessCommunication::instance(), &InterprocessCommunication::playerLeft, [] {
                Calibrex::instance()->quitAfterFramesInFlight(QStringLiteral("the player closed its link"));
            });
    } else {
        Calibrex::instance()->setRunMode("end");
    }
    // Taken only now: a service that waited for its player stopped waiting on a quit
    // signal held back since the start, which lands here and quits it.
    process::QuitSignals quitSignals;
    // A quit signal does not cut a device's frame in two.
    QObject::connect(&quitSignals, &process::QuitSignals::quitAsked, [] {
        Calibrex::instance()->quitAfterFramesInFlight(QStringLiteral("a quit signal came"));
    });
    const int code = quitSignals.exec();
    Calibrex::destroyInstance();
    process::ExitLog::ending(QStringLiteral("its event loop ended (code %1)").arg(code));
    return 0;
}
