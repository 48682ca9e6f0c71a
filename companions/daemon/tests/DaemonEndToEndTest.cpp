#include "ForeignPeer.h"
#include "IpcFrame.h"
#include "LockFile.h"
#include "PlayerRecords.h"
#include "StandInLog.h"
#include "TestApplication.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

// The daemon and a stand-in `Orvexa` copied into a folder whose name has a space,
// with a home, runtime folder and configuration folder of their own.
class DaemonEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication<QApplication>(); // the tray tests in this binary need widgets
        ASSERT_TRUE(root_.isValid());
        for (const char* folder : {"home", "run", "config"})
            ASSERT_TRUE(QDir(root_.path()).mkdir(QString::fromLatin1(folder)));
        QFile::setPermissions(root_.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        suite_ = installDaemon(QStringLiteral("Orvexa Suite"));
        previousRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", root_.filePath("run").toLocal8Bit());
    }

    void TearDown() override
    {
        for (auto& daemon : daemons_) {
            daemon->kill();
            daemon->waitForFinished(kLongWaitMs);
        }
        log_.killAll();
        qputenv("XDG_RUNTIME_DIR", previousRuntime_);
    }

    // A folder holding the daemon and the stand-in player under their names.
    QString installDaemon(const QString& folderName)
    {
        const QString folder = root_.filePath(folderName);
        QDir().mkpath(folder);
        EXPECT_TRUE(QFile::copy(QStringLiteral(DAEMON_PATH), folder + "/OrvexaDeamonV5"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(STANDIN_PATH), folder + "/Orvexa"));
        return folder;
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), root_.filePath("home"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root_.filePath("run"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root_.filePath("config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ORVEXA_STANDIN_LOG"), log_.path());
        env.insert(QStringLiteral("ORVEXA_STANDIN_RECORDS"), QString::fromLatin1(playerRecords_.toHex()));
        return env;
    }

    QProcess* runDaemon(const QString& folder)
    {
        daemons_.push_back(std::make_unique<QProcess>());
        QProcess* daemon = daemons_.back().get();
        daemon->setProcessEnvironment(environment());
        daemon->setProcessChannelMode(QProcess::MergedChannels);
        daemon->start(folder + "/OrvexaDeamonV5", QStringList());
        EXPECT_TRUE(daemon->waitForStarted(kLongWaitMs));
        return daemon;
    }

    QProcess* startDaemon(const QString& folder)
    {
        QProcess* daemon = runDaemon(folder);
        EXPECT_TRUE(waitForOutput(daemon, "Guard server was Started!")) << daemon->readAll().toStdString();
        return daemon;
    }

    // Waits until the daemon has written line at least times times.
    bool waitForOutput(QProcess* daemon, const QByteArray& line, int times = 1)
    {
        return waitUntil([&] { return outputOf(daemon).count(line) >= times; }, kLongWaitMs);
    }

    QByteArray& outputOf(QProcess* daemon)
    {
        QByteArray& output = outputs_[daemon];
        output += daemon->readAll();
        return output;
    }

    // The stand-in started by the test, as if the user had started the player.
    std::unique_ptr<QProcess> startPlayer()
    {
        auto player = std::make_unique<QProcess>();
        player->setProcessEnvironment(environment());
        player->start(suite_ + "/Orvexa", QStringList());
        EXPECT_TRUE(player->waitForStarted(kLongWaitMs));
        return player;
    }

    // SIGTERM, the normal quit; true when the daemon ended with exit code 0.
    bool stopDaemon(QProcess* daemon)
    {
        ::kill(static_cast<pid_t>(daemon->processId()), SIGTERM);
        const bool ended = daemon->waitForFinished(kLongWaitMs) && daemon->exitStatus() == QProcess::NormalExit
            && daemon->exitCode() == 0;
        if (!ended)
            ADD_FAILURE() << "the daemon's output:\n" << outputOf(daemon).toStdString();
        return ended;
    }

    QTemporaryDir root_{QDir::tempPath() + "/daemon e2e-XXXXXX"};
    QString suite_;
    StandInLog log_{root_.filePath("standin.log")};
    QByteArray playerRecords_;
    std::vector<std::unique_ptr<QProcess>> daemons_;
    std::map<QProcess*, QByteArray> outputs_;
    QByteArray previousRuntime_;
};

} // namespace

TEST_F(DaemonEndToEnd, ASecondDaemonEndsAtOnceAndTheFirstKeepsItsKey)
{
    QProcess* first = startDaemon(suite_);
    QProcess* second = runDaemon(suite_);
    ASSERT_TRUE(second->waitForFinished(kLongWaitMs));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0) << outputOf(second).toStdString();
    EXPECT_FALSE(outputOf(second).contains("Run Guard Server ok"));

    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_TRUE(ipc::LockFile::isHeld("OrvexaDeamonV5"));
    EXPECT_TRUE(stopDaemon(first));
    EXPECT_FALSE(ipc::LockFile::isHeld("OrvexaDeamonV5"));
}

// A daemon that cannot have its key for any other reason than a running daemon says why.
TEST_F(DaemonEndToEnd, ADaemonRefusedItsLockFileSaysWhy)
{
    ASSERT_TRUE(QFile::link(root_.filePath("home"), root_.filePath("run/OrvexaDeamonV5.lock")));
    QProcess* daemon = runDaemon(suite_);
    ASSERT_TRUE(daemon->waitForFinished(kLongWaitMs));
    EXPECT_EQ(daemon->exitCode(), 1);
    const QByteArray output = outputOf(daemon);
    EXPECT_TRUE(output.contains("OrvexaDeamonV5 does not start: cannot open lock file")) << output.toStdString();
    EXPECT_TRUE(output.contains("OrvexaDeamonV5.lock")) << output.toStdString();
}

TEST_F(DaemonEndToEnd, WatchesRestartsAfterACrashNotAfterANormalCloseAndSaysGoodbye)
{
    PlayerRecords::AllStartSettings settings;
    settings.CrashAutoStart = true;
    playerRecords_ = PlayerRecords::allStartSettings(settings) + PlayerRecords::shortRecord(IpcFrame::kPlayerStarted);
    ASSERT_EQ(playerRecords_.mid(213, 2), QByteArray::fromHex("0100"));
    QProcess* daemon = startDaemon(suite_);

    std::unique_ptr<QProcess> first = startPlayer();
    const qint64 firstPid = first->processId();
    ASSERT_TRUE(waitUntil([&] { return log_.count(firstPid, "frame 100100") >= 2; }, kLongWaitMs))
        << "a watch frame each period";

    first->kill();
    first->waitForFinished(kLongWaitMs);
    ASSERT_TRUE(waitForOutput(daemon, "Starting the player"));
    EXPECT_TRUE(outputOf(daemon).contains("Starting the player \"" + QFile::encodeName(suite_) + "/Orvexa\""));
    ASSERT_TRUE(waitUntil([&] { return log_.pidsWith("started").size() == 2; }, kLongWaitMs));
    const qint64 restarted = log_.pidsWith("started").back();
    ASSERT_TRUE(waitForOutput(daemon, "New Connection", 2));

    ::kill(static_cast<pid_t>(restarted), SIGUSR1); // closes normally: record 0x18, then exit
    ASSERT_TRUE(waitForOutput(daemon, "Client disconnected", 2));
    EXPECT_EQ(outputOf(daemon).count("Starting the player"), 1) << "no start after a normal close";
    EXPECT_EQ(log_.count(restarted, "closed"), 1);

    playerRecords_.clear();
    std::unique_ptr<QProcess> last = startPlayer();
    ASSERT_TRUE(waitForOutput(daemon, "New Connection", 3));
    EXPECT_TRUE(stopDaemon(daemon));
    ASSERT_TRUE(waitUntil([&] { return log_.count(last->processId(), "frame 100300") == 1; }, kLongWaitMs));
    EXPECT_TRUE(log_.pidsWith("frame 100100 tail").isEmpty());
}

TEST_F(DaemonEndToEnd, TheAutostartEntryFollowsTheDaemonToAnotherFolder)
{
    const QString entry = root_.filePath("config/autostart/OrvexaDeamonV5.desktop");
    const auto execLineIs = [&](const QString& folder) {
        QFile file(entry);
        return file.open(QIODevice::ReadOnly)
            && file.readAll().contains("\nExec=\"" + QFile::encodeName(folder) + "/OrvexaDeamonV5\"\n");
    };
    QProcess* daemon = startDaemon(suite_);
    ASSERT_TRUE(waitUntil([&] { return execLineIs(suite_); })) << "the path with a space is quoted";
    ASSERT_TRUE(stopDaemon(daemon));

    const QString other = installDaemon(QStringLiteral("Other Folder"));
    startDaemon(other);
    EXPECT_TRUE(waitUntil([&] { return execLineIs(other); }));
}

TEST_F(DaemonEndToEnd, ExportsSetAccelerationLevelByName)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(DAEMON_PATH)});
    ASSERT_TRUE(nm.waitForFinished(kLongWaitMs));
    EXPECT_TRUE(nm.readAllStandardOutput().contains(" T SetAccelerationLevel\n"));
}

TEST_F(DaemonEndToEnd, APeerOfAnotherUserIsDropped)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    QProcess* daemon = startDaemon(suite_);
    // Open the way on purpose: the user check must hold without the file modes.
    QFile::setPermissions(root_.path(), QFileDevice::Permissions(0x7755));
    QFile::setPermissions(root_.filePath("run"), QFileDevice::Permissions(0x7755));
    QFile::setPermissions(root_.filePath("run/DaemonServer"), QFileDevice::Permissions(0x7777));

    const pid_t peer = ForeignPeer::connectAs(65534, root_.filePath("run/DaemonServer"), PlayerRecords::usbPlay(true));
    EXPECT_EQ(ForeignPeer::outcome(peer), ForeignPeer::kClosed);
    EXPECT_TRUE(waitForOutput(daemon, "Refused a peer of user 65534"));
    EXPECT_FALSE(outputOf(daemon).contains("New Connection"));
}
