// A program that ends the way its argument names, with its end logged
// (ExitLog), for the tests to read what it said and how it ended. "wait" waits
// for a signal after telling "ready" on standard output; "quit" does so in its
// event loop and quits when a quit signal asks it to (QuitSignals), "stay" in its
// event loop too, but lets a quit signal ask in vain; "start" tells "ready" in the
// first of two nested event loops that nothing else ends, as a start's boxes wait,
// and then quits as "quit" does. "display" shows a window on
// the X display and waits in its event loop; when the display goes it tells
// "saved" on standard output as its last work (DisplayLoss).
#include "DisplayLoss.h"
#include "ExitLog.h"
#include "QuitSignals.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace {

volatile int* nowhere = nullptr;

} // namespace

int main(int argc, char** argv)
{
    process::ExitLog::install("Probe");
    const char* how = argc > 1 ? argv[1] : "";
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
