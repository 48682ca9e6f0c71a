// A main for tests that need a widget application on the X server: desktop grabs
// and web pages (the web engine renders only there, and wants GL contexts shared
// from the start).
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    testing::InitGoogleTest(&argc, argv);
    // Listing the cases needs no application: its X connection and shared GL context
    // only slow the listing, which must finish quickly even on a busy machine.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
