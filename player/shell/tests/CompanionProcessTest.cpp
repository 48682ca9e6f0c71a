#include "AppStartLogo.h"
#include "ConfiguratorLink.h"
#include "LinkRecords.h"
#include "LocalSocketPath.h"
#include "LockFile.h"
#include "MessageLog.h"
#include "ProcessFunctions.h"
#include "ProcessHandle.h"
#include "ProcessTable.h"
#include "RecordingDialogs.h"
#include "TemporaryRuntimeDir.h"
#include "WaitUntil.h"
#include "WithoutTracingRight.h"
#include "records/LEDGlobalData.h"
#include "topMainWidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

constexpr int kRecord = 128;

// The pid a stand-in wrote to its file; 0 until it has.
qint64 pidIn(const QString& file)
{
    QFile pid(file);
    return pid.open(QIODevice::ReadOnly) ? pid.readAll().toLongLong() : 0;
}

bool isRunning(qint64 pid)
{
    return process::ProcessTable::entryFor(pid).has_value();
}

// Waits for a stand-in to write its pid, then takes the file away for the next one.
qint64 takePid(const QString& file)
{
    qint64 pid = 0;
    if (!waitUntil([&] { return (pid = pidIn(file)) != 0; }, kLongWaitMs))
        return 0;
    QFile::remove(file);
    return pid;
}

// A main window in this test's own home and runtime folder; the programs it
// starts are the stand-ins beside this test.
class CompanionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid() && config_.isValid() && runtime_.isValid());
        savedHome_ = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home_.path()));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_.path());
        QFile::remove(steerwellPidFile());
    }

    void TearDown() override
    {
        topMainWidget::releaseInstance();
        AppStartLogo::release();
        // Stand-ins a test did not wait for.
        started_ << pidIn(configuratorPidFile()) << pidIn(daemonPidFile());
        for (qint64 pid : started_) {
            if (pid != 0 && isRunning(pid))
                ::kill(static_cast<pid_t>(pid), SIGKILL);
        }
        qputenv("HOME", savedHome_);
    }

    void makeHub()
    {
        hub = topMainWidget::instance();
        // The system configuration beside the test keeps what earlier tests left.
        hub->startSettings() = LEDGlobalData();
        hub->setDialogs(dialogs);
    }

    qint64 takeStarted(const QString& pidFile)
    {
        const qint64 pid = takePid(pidFile);
        started_.append(pid);
        return pid;
    }

    QString configuratorPidFile() const { return runtime_.filePath(QStringLiteral("QuenmarV5.pid")); }
    QString daemonPidFile() const { return runtime_.filePath(QStringLiteral("OrvexaDeamonV5.pid")); }
    static QString steerwellPidFile() { return QCoreApplication::applicationDirPath() + QStringLiteral("/Steerwell.pid"); }

    // What the fake configuration programs received, in order.
    QByteArray configuratorRecords() const
    {
        QFile file(runtime_.filePath(QStringLiteral("QuenmarV5.records")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool configuratorReceived(int records) const
    {
        return waitUntil([&] { return configuratorRecords().size() >= records * kRecord; }, kLongWaitMs);
    }
    // What the fake daemon received, in order.
    QByteArray daemonRecords() const
    {
        QFile file(runtime_.filePath(QStringLiteral("OrvexaDeamonV5.records")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int argc_ = 1;
    char name_[24] = "companion_process_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication application_{argc_, argv_};
    QTemporaryDir home_;
    QTemporaryDir config_;
    QByteArray savedHome_;
    TemporaryRuntimeDir runtime_;
    dialogs::RecordingDialogs dialogs;
    QVector<qint64> started_;
    topMainWidget* hub = nullptr;
};

QByteArray language(int id)
{
    return LinkRecords::withValue(LinkRecords::kLanguage, static_cast<quint16>(id));
}

TEST_F(CompanionFixture, AKilledConfigurationProgramIsStartedAgainAndOnlyLaterCommandsReachIt)
{
    const QByteArray versionRequest = LinkRecords::withValue(LinkRecords::kVersionRequest, 1);
    const QByteArray quit = LinkRecords::withValue(LinkRecords::kOpenUI, LinkRecords::kQuit);
    makeHub();
    const qint64 first = takeStarted(configuratorPidFile());
    ASSERT_NE(first, 0) << "the main window starts the configuration program";
    ASSERT_TRUE(configuratorReceived(2));
    EXPECT_EQ(hub->configuratorLink()->service().pid(), first) << "known by its link";
    EXPECT_EQ(configuratorRecords(), versionRequest + language(topMainWidget::Chinese))
        << "its version reply brings the language";
    EXPECT_EQ(hub->versionText(), QStringLiteral("fake 5.0"));

    ASSERT_EQ(::kill(static_cast<pid_t>(first), SIGKILL), 0);
    ASSERT_TRUE(waitUntil([&] {
        return !ipc::LockFile::isHeld("QuenmarV5") && !hub->configuratorLink()->isConnected();
    }, kLongWaitMs));

    // This command finds the program gone: it starts it again and is itself lost.
    hub->changeLanguage(topMainWidget::English);
    const qint64 second = takeStarted(configuratorPidFile());
    ASSERT_NE(second, 0);
    EXPECT_NE(second, first);
    ASSERT_TRUE(configuratorReceived(4));
    EXPECT_EQ(configuratorRecords().mid(2 * kRecord), versionRequest + language(topMainWidget::English));
    EXPECT_EQ(hub->configuratorLink()->service().pid(), second);

    hub->sendOpenUIToCalibrex2();
    ASSERT_TRUE(configuratorReceived(5));
    EXPECT_EQ(configuratorRecords().mid(4 * kRecord), LinkRecords::withValue(LinkRecords::kOpenUI, 2));

    topMainWidget::releaseInstance();
    ASSERT_TRUE(configuratorReceived(7));
    EXPECT_EQ(configuratorRecords().mid(5 * kRecord), quit + quit);
    EXPECT_TRUE(waitUntil([&] { return !isRunning(second); }, kLongWaitMs)) << "it ends with the connection";
}

// A service given the packet-capture right has its /proc entries closed to the
// player, and one that hangs outlives the player's quit: the player's exit ends it
// by its link, as it ends any service it finds by name.
TEST_F(CompanionFixture, AHungServiceClosedToThePlayerIsEndedByItsLinkAtTheExit)
{
    const WithoutTracingRight asAUser;
    qputenv("FAKE_CONFIGURATOR_UNDUMPABLE", "1");
    makeHub();
    qunsetenv("FAKE_CONFIGURATOR_UNDUMPABLE");
    const qint64 service = takeStarted(configuratorPidFile());
    ASSERT_NE(service, 0);
    ASSERT_TRUE(configuratorReceived(1));
    ASSERT_EQ(::kill(static_cast<pid_t>(service), SIGSTOP), 0);
    const QString quit = QStringLiteral("the player quit");
    EXPECT_FALSE(process::endProgram(QStringLiteral("QuenmarV5.exe"), quit, &process::runsAsService, 100))
        << "not found by name";

    // As the player's exit does.
    const process::ProcessHandle linked = hub->configuratorLink()->takeService();
    topMainWidget::releaseInstance();
    // A short patience: stopped, it never heeds the SIGTERM. Its end after the
    // SIGKILL is waited for up to the hang deadline, as a busy machine may need.
    EXPECT_TRUE(
        process::endLinkedProgram(linked, QStringLiteral("QuenmarV5.exe"), quit, &process::runsAsService, 100));
    EXPECT_TRUE(linked.waitForEnd(kLongWaitMs));
}

// Another process of the user that connects to the player's server after the
// service is not taken for the service: it is closed with nothing sent, and the exit
// still ends the hung service by its link.
TEST_F(CompanionFixture, AProcessLinkingAfterTheServiceLeavesTheHungServiceToBeEndedAtTheExit)
{
    makeHub();
    const qint64 service = takeStarted(configuratorPidFile());
    ASSERT_NE(service, 0);
    ASSERT_TRUE(configuratorReceived(1));
    ASSERT_EQ(hub->configuratorLink()->service().pid(), service);
    ASSERT_EQ(::kill(static_cast<pid_t>(service), SIGSTOP), 0);

    MessageLog log;
    QLocalSocket other;
    other.connectToServer(localsocket::localSocketPath(QString::fromLatin1(ConfiguratorLink::kServerName)));
    ASSERT_TRUE(other.waitForConnected(kLongWaitMs));
    ASSERT_TRUE(waitUntil([&] { return other.state() == QLocalSocket::UnconnectedState; }, kLongWaitMs));
    EXPECT_EQ(other.bytesAvailable(), 0) << "the player sent the intruder a record";
    EXPECT_EQ(hub->configuratorLink()->service().pid(), service);
    EXPECT_TRUE(log.mentions(QStringLiteral("process %1 on the link is not QuenmarV5, not taken for the player's service")
                                 .arg(QCoreApplication::applicationPid())))
        << log.lines().join(QLatin1Char('\n')).toStdString();

    // As the player's exit does; stopped, the service never heeds the SIGTERM.
    const process::ProcessHandle linked = hub->configuratorLink()->takeService();
    topMainWidget::releaseInstance();
    EXPECT_TRUE(process::endLinkedProgram(linked, QStringLiteral("QuenmarV5.exe"), QStringLiteral("the player quit"),
                                          &process::runsAsService, 100));
    EXPECT_TRUE(linked.waitForEnd(kLongWaitMs));
    EXPECT_EQ(linked.pid(), service);
}

TEST_F(CompanionFixture, TheStartedDaemonIsLinkedGetsItsHeartbeatAnsweredAndHearsTheNormalEnd)
{
    makeHub();
    takeStarted(configuratorPidFile());
    const qint64 daemon = takeStarted(daemonPidFile());
    ASSERT_NE(daemon, 0) << "the main window starts the daemon";
    hub->startSettings().CrashAutoStart = true;
    hub->startSettings().copyPath = std::string(60, 'c');
    hub->linkDaemonWithStartSettings();

    const QByteArray settings = LinkRecords::startSettings(hub->startSettings());
    const QByteArray watchMe = LinkRecords::withValue(LinkRecords::kPlayerStarted, 1, kRecord);
    const QByteArray heartbeat = LinkRecords::withValue(LinkRecords::kHeartbeat, 1, kRecord);
    ASSERT_TRUE(waitUntil([&] { return daemonRecords().size() >= 256 + 2 * kRecord; }, kLongWaitMs));
    EXPECT_EQ(daemonRecords(), settings + watchMe + heartbeat) << "one answer to the one request";
    EXPECT_EQ(settings.mid(7, 51), QByteArray(50, 'c') + '\0') << "the copy path cut to 50 bytes";

    topMainWidget::releaseInstance();
    ASSERT_TRUE(waitUntil([&] { return daemonRecords().size() >= 256 + 3 * kRecord; }, kLongWaitMs));
    EXPECT_EQ(daemonRecords().mid(256 + 2 * kRecord), LinkRecords::withValue(LinkRecords::kNormalClose, 1, kRecord));
    EXPECT_TRUE(waitUntil([&] { return !isRunning(daemon); }, kLongWaitMs)) << "it ends with the connection";
}

TEST_F(CompanionFixture, SteerwellRunsAsAChildThatEachStartReplacesAndTheExitEnds)
{
    makeHub();
    takeStarted(configuratorPidFile());
    hub->startRemote();
    const qint64 first = takeStarted(steerwellPidFile());
    ASSERT_NE(first, 0);
    hub->startRemote();
    const qint64 second = takeStarted(steerwellPidFile());
    ASSERT_NE(second, 0);
    EXPECT_FALSE(isRunning(first));
    EXPECT_TRUE(isRunning(second));

    topMainWidget::releaseInstance();
    EXPECT_FALSE(isRunning(second));
}

// The user's own viewer of the same program, started apart from the player, runs on
// through every Help and the player's end.
TEST_F(CompanionFixture, TheHelpCommandLeavesOneViewerShowingTheManual)
{
    QTemporaryDir viewerFolder;
    ASSERT_TRUE(viewerFolder.isValid());
    const QString viewer = viewerFolder.filePath(QStringLiteral("viewer"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(COMPANION_STUB_PATH), viewer));
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvexa"), QStringLiteral("Orvexa"))
        .setValue(QStringLiteral("helpViewer"), viewer);
    QProcess usersOwn;
    usersOwn.start(viewer, QStringList());
    const qint64 own = takeStarted(viewer + QStringLiteral(".pid"));
    ASSERT_NE(own, 0);
    makeHub();
    takeStarted(configuratorPidFile());

    hub->slotOpenUsingFile();
    const qint64 first = takeStarted(viewer + QStringLiteral(".pid"));
    ASSERT_NE(first, 0);
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(first));
    ASSERT_TRUE(commandLine.open(QIODevice::ReadOnly));
    EXPECT_EQ(commandLine.readAll().split('\0').value(1),
              QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/OrvexaV5Specification.CHM")));

    hub->slotOpenUsingFile();
    const qint64 second = takeStarted(viewer + QStringLiteral(".pid"));
    ASSERT_NE(second, 0);
    EXPECT_TRUE(waitUntil([&] { return !isRunning(first); })) << "the first viewer gives way to the second";
    EXPECT_TRUE(isRunning(second));

    topMainWidget::releaseInstance();
    EXPECT_TRUE(waitUntil([&] { return !isRunning(second); }));
    EXPECT_TRUE(isRunning(own)) << "the user's own viewer is none of the player's";
}

} // namespace
