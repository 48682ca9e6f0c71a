#include <QApplication>

#include <gtest/gtest.h>

#include <sched.h>
#include <unistd.h>

namespace {

// The hub makes real transports, which look for network adapters and bind
// sockets: before anything else the process moves into a network namespace of
// its own, so that nothing it does reaches a real network. The hub's windows
// need the widget application (the offscreen platform under test).
class HubEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (geteuid() == 0)
            isolated = unshare(CLONE_NEWNET) == 0;
        static int argc = 1;
        static char name[] = "centralhub_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QApplication(argc, argv);
    }

    static bool isolated;
};

bool HubEnvironment::isolated = false;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new HubEnvironment);

} // namespace

bool hubTestsIsolated()
{
    return HubEnvironment::isolated;
}
