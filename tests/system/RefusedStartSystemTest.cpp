// Each program where it can have no presence lock (a folder stands in the lock
// file's place in its runtime folder), under an X server of the test's own: it says
// why in a box, and a logout, kill or Ctrl-C while the box stands closes it and ends
// the program as its own quit does, with code 0, instead of being held back for as
// long as the box stands.
#include "DesktopUser.h"
#include "TestApplication.h"
#include "WaitUntil.h"
#include "XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace {

struct Refused {
    const char* program; // also the title of its box
    const char* lock;
};

class RefusedStartSystemTest : public ::testing::TestWithParam<Refused> {
protected:
    void SetUp() override { ensureApplication(); }

    void TearDown() override
    {
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished(kLongWaitMs);
        }
    }

    QProcess program_;
};

TEST_P(RefusedStartSystemTest, AQuitSignalWhileItSaysWhyClosesTheBoxAndEndsItWithZero)
{
    const Refused& subject = GetParam();
    const QString name = QString::fromLatin1(subject.program);
    XvfbServer server(640, 480);
    ASSERT_FALSE(server.display().isEmpty()) << server.error().toStdString();
    QTemporaryDir home;
    QTemporaryDir runtime;
    ASSERT_TRUE(home.isValid() && runtime.isValid());
    ASSERT_TRUE(QDir(runtime.path()).mkdir(QString::fromLatin1(subject.lock) + QStringLiteral(".lock")));
    QProcessEnvironment env = server.clientEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    program_.setProcessEnvironment(env);
    program_.setProcessChannelMode(QProcess::MergedChannels);
    program_.start(QStringLiteral(ORVEXA_PROGRAM_DIR "/") + name, QStringList());
    ASSERT_TRUE(program_.waitForStarted(kLongWaitMs)) << program_.errorString().toStdString();

    DesktopUser user(server.display());
    ASSERT_TRUE(user.isConnected());
    ASSERT_TRUE(waitUntil([&] { return user.shownWindow(name).has_value(); }, kLongWaitMs))
        << "windows: " << user.shownTitles().join(QStringLiteral(", ")).toStdString() << "\nlog: "
        << program_.readAll().constData();

    ::kill(static_cast<pid_t>(program_.processId()), SIGTERM);
    ASSERT_TRUE(program_.waitForFinished(kLongWaitMs)) << "the quit waited on the box";
    const QByteArray log = program_.readAll();
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << log.constData();
    EXPECT_EQ(program_.exitCode(), 0) << log.constData();
    QFile ends(runtime.filePath(name + QStringLiteral("-ends.log")));
    ASSERT_TRUE(ends.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ends.readAll().contains("signal 15 (SIGTERM), sent by process " + QByteArray::number(::getpid())))
        << log.constData();
}

INSTANTIATE_TEST_SUITE_P(Programs, RefusedStartSystemTest,
                         ::testing::Values(Refused{"Orvexa", "orvexa"}, Refused{"QuenmarV5", "QuenmarV5"},
                                           Refused{"OrvexaDeamonV5", "OrvexaDeamonV5"},
                                           Refused{"KitInspector", "KitInspector"}),
                         [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.program); });

} // namespace
