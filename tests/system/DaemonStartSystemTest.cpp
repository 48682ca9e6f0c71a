// The watchdog daemon started as a user's session starts it, under an X server of
// the test's own, where it can have no runtime folder for its presence lock: it
// says why in its log and in a window of its own, as the player, the configurator
// and the checker do, instead of leaving without a word to the user.
#include "DesktopUser.h"
#include "TestApplication.h"
#include "WaitUntil.h"
#include "XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kDaemon = QStringLiteral(ORVEXA_PROGRAM_DIR "/OrvexaDeamonV5");

TEST(DaemonStartSystemTest, WithoutARuntimeFolderTheDaemonSaysWhyInItsLogAndAWindow)
{
    ensureApplication();
    XvfbServer server(640, 480);
    ASSERT_FALSE(server.display().isEmpty()) << server.error().toStdString();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = server.clientEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    // The session's own folder, where a folder stands in the lock file's place.
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    ASSERT_TRUE(QDir(runtime.path()).mkdir(QStringLiteral("OrvexaDeamonV5.lock")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess daemon;
    daemon.setProcessEnvironment(env);
    daemon.start(kDaemon, QStringList());
    ASSERT_TRUE(daemon.waitForStarted(kLongWaitMs)) << daemon.errorString().toStdString();

    DesktopUser user(server.display());
    ASSERT_TRUE(user.isConnected());
    QByteArray log;
    const bool told = waitUntil(
        [&] {
            log += daemon.readAllStandardError();
            return log.contains("OrvexaDeamonV5 does not start: cannot open lock file "
                                + QFile::encodeName(runtime.filePath(QStringLiteral("OrvexaDeamonV5.lock"))))
                && user.shownWindow(QStringLiteral("OrvexaDeamonV5")).has_value();
        },
        kLongWaitMs);
    EXPECT_TRUE(told) << "log: " << log.constData() << "\nwindows: "
                      << user.shownTitles().join(QStringLiteral(", ")).toStdString();
    daemon.kill();
    daemon.waitForFinished(kLongWaitMs);
}

} // namespace
