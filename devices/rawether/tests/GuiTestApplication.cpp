#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// Desktop pictures are pixmaps, which need the GUI application (the offscreen
// platform under test); made before any test makes a plain core application.
class GuiApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "framewirehub_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QGuiApplication(argc, argv);
    }
};

const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new GuiApplication);

} // namespace
