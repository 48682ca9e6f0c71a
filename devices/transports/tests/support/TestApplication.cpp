/*
 * Creates the application on first need; argc and argv are static because QCoreApplication keeps
 * references to them.
 */
#include "TestApplication.h"

#include <QCoreApplication>

void ensureCoreApplication()
{
    static int argc = 1;
    static char name[] = "transport_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}
