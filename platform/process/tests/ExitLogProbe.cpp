// A program that ends the way its argument names, with its end logged
// (ExitLog), for the tests to read what it said and how it ended. "wait" waits
// for a signal after telling "ready" on standard output; "quit" does so in its
// event loop and quits when a quit signal asks it to (QuitSignals), "stay" in its
// event loop too, but lets a quit signal ask in vain; "start" tells "ready" in the
// first of two nested event loops that nothing else ends, as a start's boxes wait,
// and then quits as "quit" does. "display" shows a window on
// the X display and waits in its event loop; when the display goes it tells
// "saved" on standard output as its last work (DisplayLoss). "held" holds the quit
// signals back from its first line, tells "ready" and waits, serving no event loop,
// until one is held, as a start that waits does; then it quits as "quit" does.
// "peer" quits by itself, then ends a child that ignores SIGTERM as a program's
// exit ends its peers, with waits of ten minutes, telling "waiting" first.
#include "DisplayLoss.h"
#include "ExitLog.h"
#include "ProcessHandle.h"
#include "QuitSignals.h"
#include "SystemProcessControl.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace {

volatile int* nowhere = nullptr;

void sayReady()
{
    std::puts("ready");
    std::fflush(stdout);
}

// A peer that a SIGTERM does not end: only the kill after the waits does.
pid_t startStubbornPeer()
{
    const pid_t peer = ::fork();
    if (peer == 0) {
        ::signal(SIGTERM, SIG_IGN);
        for (;;)
            ::pause();
    }
    return peer;
}

int endAPeerAtTheExit(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    process::QuitSignals quitSignals;
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    const int code = quitSignals.exec();
    const process::ProcessHandle peer(startStubbornPeer());
    constexpr int kTenMinutesMs = 10 * 60 * 1000;
    std::puts("waiting");
    std::fflush(stdout);
    if (!peer.waitForEnd(kTenMinutesMs))
        process::SystemProcessControl::endHeld(peer, QStringLiteral("peer"), QStringLiteral("peer"), kTenMinutesMs,
                                               QStringLiteral("the probe quit"));
    process::ExitLog::ending(QStringLiteral("its event loop ended (code %1)").arg(code));
    return code;
}

int quitOnceHeld(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    sayReady();
    while (!process::QuitSignals::waitForHeld(60000)) {
    }
    process::QuitSignals quitSignals;
    QObject::connect(&quitSignals, &process::QuitSignals::quitAsked, &application, &QCoreApplication::quit);
    const int code = quitSignals.exec();
    process::ExitLog::ending(QStringLiteral("its event loop ended (code %1)").arg(code));
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    const char* how = argc > 1 ? argv[1] : "";
    if (!std::strcmp(how, "held"))
        process::QuitSignals::holdFromStart();
    process::ExitLog::install("Probe");
    if (!std::strcmp(how, "held"))
        return quitOnceHeld(argc, argv);
    if (!std::strcmp(how, "peer"))
        return endAPeerAtTheExit(argc, argv);
    if (!std::strcmp(how, "return")) {
        process::ExitLog::ending(QStringLiteral("it was asked to"));
        return 0;
    }
    if (!std::strcmp(how, "exit"))
        std::exit(3);
    if (!std::strcmp(how, "segv"))
        *nowhere = 1;
    if (!std::strcmp(how, "throw"))
        throw std::runtime_error("nobody catches this");
    if (!std::strcmp(how, "quit") || !std::strcmp(how, "stay")) {
        QCoreApplication application(argc, argv);
        process::QuitSignals quitSignals;
        if (!std::strcmp(how, "quit"))
            QObject::connect(&quitSignals, &process::QuitSignals::quitAsked, &application, &QCoreApplication::quit);
        QTimer::singleShot(0, [] {
            std::puts("ready");
            std::fflush(stdout);
        });
        const int code = quitSignals.exec();
        process::ExitLog::ending(QStringLiteral("its event loop ended (code %1)").arg(code));
        return code;
    }
    if (!std::strcmp(how, "start")) {
        QCoreApplication application(argc, argv);
        process::QuitSignals quitSignals;
        QObject::connect(&quitSignals, &process::QuitSignals::quitAsked, &application, &QCoreApplication::quit);
        for (const bool first : {true, false}) {
            QEventLoop box;
            if (first)
                QTimer::singleShot(0, [] {
                    std::puts("ready");
                    std::fflush(stdout);
                });
            box.exec();
        }
        const int code = quitSignals.exec();
        process::ExitLog::ending(QStringLiteral("its event loop ended (code %1)").arg(code));
        return code;
    }
    if (!std::strcmp(how, "display")) {
        QGuiApplication application(argc, argv);
        process::DisplayLoss::install([] {
            std::puts("saved");
            std::fflush(stdout);
        });
        QWindow window;
        window.resize(64, 64);
        window.show();
        QTimer::singleShot(0, [] {
            std::puts("ready");
            std::fflush(stdout);
        });
        const int code = QGuiApplication::exec();
        process::ExitLog::ending(QStringLiteral("its event loop ended (code %1)").arg(code));
        return code;
    }
    if (!std::strcmp(how, "wait")) {
        std::puts("ready");
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    return 2;
}
