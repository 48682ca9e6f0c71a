// ctest runs every case as a process of its own, several at once, all with the same
// environment: each process takes a home (and so a data folder) of its own, so one
// case's board picture is never written or deleted under another's eyes.
#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

class PrivateHome : public ::testing::Environment {
public:
    void SetUp() override { qputenv("HOME", home_.path().toLocal8Bit()); }

private:
    QTemporaryDir home_;
};

const ::testing::Environment* const kPrivateHome = ::testing::AddGlobalTestEnvironment(new PrivateHome);

} // namespace
