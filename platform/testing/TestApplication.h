#pragma once

#include <QCoreApplication>

// The application object that sockets, timers and signal waits need, made once per
// test process. Pass a QApplication type for tests that need widgets.
template <typename Application = QCoreApplication>
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new Application(argc, argv);
}
