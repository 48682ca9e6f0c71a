// A main for test binaries whose code needs a GUI application: the renderer makes
// its surfaces on the GUI thread, which is this one.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <dlfcn.h>
#include <link.h>

namespace {

// Keeps every loaded module (the platform plugin, the GL driver) mapped when the
// application unloads it at exit, so that LeakSanitizer still finds the memory
// those modules hold through their own data, and can name them in its reports.
void keepModulesLoaded()
{
    dl_iterate_phdr([](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && info->dlpi_name[0])
            dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    }, nullptr);
}

}  // namespace

int main(int argc, char** argv)
{
    // Listing the tests runs without the test environment: the X server's platform
    // where there is one, else the offscreen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    keepModulesLoaded();
    return result;
}
