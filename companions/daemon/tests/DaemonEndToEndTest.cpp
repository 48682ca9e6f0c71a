#include "FakeTime.h"
#include "ForeignPeer.h"
#include "IpcFrame.h"
#include "LocalSocketPath.h"
#include "LockFile.h"
#include "PlayerRecords.h"
#include "StandInLog.h"
#include "TestApplication.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSaveFile>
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
        env.insert(QStringLiteral("ORVEXA_STANDIN_CLOSE_MS"), QString::number(closeDelayMs_));
        return env;
    }

    QProcess* runDaemon(const QString& folder)
    {
        daemons_.push_back(std::make_unique<QProcess>());
        QProcess* daemon = daemons_.back().get();
        QProcessEnvironment env = environment();
        if (daemonSpeed_ > 0) {
            env.insert(QStringLiteral("LD_PRELOAD"), fakeTimeLibrary());
            // Read at each look at the clock, so that the test can move the clock on.
            setDaemonClock(kDaemonClockStart);
            env.insert(QStringLiteral("FAKETIME_TIMESTAMP_FILE"), clockFile());
            env.insert(QStringLiteral("FAKETIME_NO_CACHE"), QStringLiteral("1"));
            env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
            // Each line starts with the time of day on the daemon's clock.
            env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{time hh:mm:ss.zzz} %{message}"));
            // A sanitized daemon accepts the library loaded before its runtime.
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
        }
        daemon->setProcessEnvironment(env);
        daemonAge_.start(); // no later than the daemon's clock starts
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

    // Another install's "Orvexa" of the same user, running quietly, without the daemon.
    std::unique_ptr<QProcess> startOtherInstallsPlayer()
    {
        const QString folder = installDaemon(QStringLiteral("Other Install"));
        auto player = std::make_unique<QProcess>();
        QProcessEnvironment quiet = environment();
        quiet.remove(QStringLiteral("ORVEXA_STANDIN_LOG"));
        quiet.remove(QStringLiteral("ORVEXA_STANDIN_RECORDS"));
        player->setProcessEnvironment(quiet);
        player->start(folder + "/Orvexa", QStringList());
        EXPECT_TRUE(player->waitForStarted(kLongWaitMs));
        return player;
    }

    QString clockFile() const { return root_.filePath("clock"); }

    // The daemon's clock shows at from the moment it next looks, and runs on at its
    // speed from there; the clock of a player it starts does the same. Set ahead,
    // it skips a wait in which the daemon has nothing to do but look at the clock:
    // its timers all come due at once, as after a suspend.
    void setDaemonClock(const QTime& at) { setDaemonClock(QDateTime(kDaemonClockDay, at)); }
    // Only ever forward: the daemon's timers run on this clock too.
    void setDaemonClock(const QDateTime& at)
    {
        // Replaced whole: a clock read from half a file would be the real one.
        QSaveFile file(clockFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("@%1 x%2\n")
                       .arg(at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
                       .arg(daemonSpeed_)
                       .toLatin1());
        ASSERT_TRUE(file.commit());
    }

    // The daemon's time of day now, or a little later: the daemon takes its
    // clock's start when it has begun to run.
    QTime daemonTimeOfDay() const
    {
        return kDaemonClockStart.addMSecs(static_cast<int>(daemonAge_.elapsed() * daemonSpeed_));
    }

    // Returns once the daemon takes connections: a slow start (a sanitized build)
    // may come well after it has begun to listen.
    void waitUntilServing(QProcess* daemon)
    {
        QLocalSocket probe;
        probe.connectToServer(localsocket::localSocketPath(QStringLiteral("DaemonServer")));
        ASSERT_TRUE(probe.waitForConnected(kLongWaitMs));
        ASSERT_TRUE(waitForOutput(daemon, "New Connection"));
        probe.write(PlayerRecords::shortRecord(IpcFrame::kNormalClose)); // its close is no crash
        ASSERT_TRUE(probe.waitForBytesWritten(kLongWaitMs));
        probe.disconnectFromServer();
        ASSERT_TRUE(waitForOutput(daemon, "Client disconnected"));
    }

    // A whole second at least seconds ahead on the daemon's clock.
    QTime daemonTimeAhead(int seconds) const
    {
        const QTime ahead = daemonTimeOfDay().addSecs(seconds + 1);
        return QTime(ahead.hour(), ahead.minute(), ahead.second());
    }

    // The daemon's times of day at which it wrote lines holding text.
    QList<QTime> timesOf(QProcess* daemon, const QByteArray& text)
    {
        QList<QTime> times;
        for (const QByteArray& line : outputOf(daemon).split('\n'))
            if (line.contains(text))
                times << QTime::fromString(QString::fromLatin1(line.left(12)), QStringLiteral("hh:mm:ss.zzz"));
        return times;
    }

    // True once process has ended. A wait that pumped events may already have seen
    // it end, and waitForFinished() is false for a process that has.
    static bool hasEnded(QProcess& process)
    {
        return process.state() == QProcess::NotRunning || process.waitForFinished(kLongWaitMs);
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
    static inline const QDate kDaemonClockDay{2026, 12, 14};
    static inline const QTime kDaemonClockStart{21, 58, 0};
    int daemonSpeed_ = 0; // how much faster the daemon's libfaketime clock runs; 0: the real clock
    QElapsedTimer daemonAge_;
    int closeDelayMs_ = 0; // how long a stand-in takes to close when the daemon asks it
    std::vector<std::unique_ptr<QProcess>> daemons_;
    std::map<QProcess*, QByteArray> outputs_;
    QByteArray previousRuntime_;
};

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

// A daemon that cannot have its key for any other reason than a running daemon says
// why, in its log and in a warning it then waits on (the system test sees the window).
TEST_F(DaemonEndToEnd, ADaemonRefusedItsLockFileSaysWhy)
{
    ASSERT_TRUE(QFile::link(root_.filePath("home"), root_.filePath("run/OrvexaDeamonV5.lock")));
    QProcess* daemon = runDaemon(suite_);
    EXPECT_TRUE(waitUntil([&] { return outputOf(daemon).contains("OrvexaDeamonV5 does not start: cannot open lock file"); },
                          kLongWaitMs))
        << outputOf(daemon).toStdString();
    EXPECT_TRUE(outputOf(daemon).contains("OrvexaDeamonV5.lock")) << outputOf(daemon).toStdString();
    EXPECT_FALSE(outputOf(daemon).contains("Run Guard Server ok"));
}

TEST_F(DaemonEndToEnd, WatchesRestartsAfterACrashNotAfterANormalCloseAndSaysGoodbye)
{
    PlayerRecords::AllStartSettings settings;
    settings.CrashAutoStart = true;
    playerRecords_ = PlayerRecords::allStartSettings(settings) + PlayerRecords::shortRecord(IpcFrame::kPlayerStarted);
    ASSERT_EQ(playerRecords_.mid(213, 2), QByteArray::fromHex("0100"));
    const std::unique_ptr<QProcess> other = startOtherInstallsPlayer(); // not the daemon's player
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

// The quit signal at moments all through the daemon's life: serving alone, a player
// just connecting, linked, gone a moment ago. Its teardown then has a player to say
// goodbye to, or a connection in flight; each quit ends with code 0 and nothing else
// (a sanitized daemon would end otherwise on a fault).
TEST_F(DaemonEndToEnd, AQuitAtAnyMomentEndsTheDaemonWithCodeZero)
{
    playerRecords_ = PlayerRecords::shortRecord(IpcFrame::kPlayerStarted);
    enum Moment { kServing, kPlayerConnecting, kPlayerLinked, kPlayerGone, kMoments };
    constexpr int kRounds = 4 * kMoments;
    for (int round = 0; round < kRounds; ++round) {
        const Moment moment = static_cast<Moment>(round % kMoments);
        SCOPED_TRACE(::testing::Message() << "round " << round << ", moment " << moment);
        QProcess* daemon = startDaemon(suite_);
        std::unique_ptr<QProcess> player;
        if (moment != kServing)
            player = startPlayer();
        if (moment == kPlayerLinked || moment == kPlayerGone)
            ASSERT_TRUE(waitForOutput(daemon, "New Connection"));
        if (moment == kPlayerGone) {
            ::kill(static_cast<pid_t>(player->processId()), SIGUSR1); // closes normally
            ASSERT_TRUE(player->waitForFinished(kLongWaitMs));
        }
        EXPECT_TRUE(stopDaemon(daemon));
        EXPECT_EQ(outputOf(daemon).count("OrvexaDeamonV5 ends: "), 2)
            << "the signal and the end of its event loop, nothing after:\n" << outputOf(daemon).toStdString();
        if (player) {
            player->kill();
            player->waitForFinished(kLongWaitMs);
        }
    }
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

// The daemon's clock is libfaketime's, an evening's; the player's timed settings
// are made once the daemon serves, far enough ahead for a stand-in slow to start on
// a starved machine to hand them over before that time comes. Once the daemon
// watches the player, it holds them: its clock moves on to just before the time.
TEST_F(DaemonEndToEnd, ADailyRestartEndsThePlayerAndStartsItOnce)
{
    if (fakeTimeLibrary().isEmpty())
        GTEST_SKIP() << "libfaketime is missing";
    PlayerRecords::AllStartSettings settings;
    settings.CrashAutoStart = true;
    // What the player the daemon starts sends: the daemon hands it its own environment.
    playerRecords_ = PlayerRecords::allStartSettings(settings) + PlayerRecords::shortRecord(IpcFrame::kPlayerStarted);
    daemonSpeed_ = 1;
    QProcess* daemon = startDaemon(suite_);
    waitUntilServing(daemon);
    const QTime restart = daemonTimeAhead(600);
    settings.OnTimeReStart = true;
    settings.RestartTime = restart.toString(QStringLiteral("hh:mm:ss")).toLatin1();
    playerRecords_ = PlayerRecords::allStartSettings(settings) + PlayerRecords::shortRecord(IpcFrame::kPlayerStarted);

    closeDelayMs_ = 1200; // the player saves before it goes
    std::unique_ptr<QProcess> first = startPlayer();
    closeDelayMs_ = 0;
    const qint64 firstPid = first->processId();
    ASSERT_TRUE(waitUntil([&] { return log_.count(firstPid, "frame 100100") >= 1; }, kLongWaitMs))
        << "the daemon watches the player, its settings taken";
    setDaemonClock(restart.addSecs(-3));
    ASSERT_TRUE(waitUntil([&] { return log_.count(firstPid, "frame 100200") == 1; }, kLongWaitMs))
        << "asked to exit at RestartTime";
    ASSERT_TRUE(hasEnded(*first));
    EXPECT_EQ(log_.count(firstPid, "closed"), 1);
    ASSERT_TRUE(waitUntil([&] { return log_.pidsWith("started").size() == 2; }, kLongWaitMs))
        << outputOf(daemon).toStdString();
    const qint64 second = log_.pidsWith("started").back();
    ASSERT_TRUE(waitUntil([&] { return log_.count(second, "frame 100100") >= 1; }, kLongWaitMs))
        << "the new player is watched";
    const QList<QTime> starts = timesOf(daemon, "Starting the player");
    ASSERT_EQ(starts.size(), 1) << outputOf(daemon).toStdString();
    EXPECT_GE(starts.front(), restart.addMSecs(1200)) << "once it had ended, within the wait";
    EXPECT_LT(starts.front(), restart.addSecs(10));
}

// The daemon's clock goes by twice as fast: its 5 s windows last two and a half
// seconds of ours, which a daemon starved of processor time for a second still
// meets. The exit lies ten minutes of its clock ahead, so that a daemon and player
// slow to start on a starved machine still meet its window; once the daemon
// watches the player, it holds the settings and its clock moves on to just before
// the exit. Once the player has ended, the clock moves on again past the two
// minutes without the player, to just before the timed start: the daemon's
// heartbeat check then finds a silence longer than any it allows a watched player.
TEST_F(DaemonEndToEnd, ATimedExitStaysExitedWithCrashAutoStartOn)
{
    if (fakeTimeLibrary().isEmpty())
        GTEST_SKIP() << "libfaketime is missing";
    daemonSpeed_ = 2;
    QProcess* daemon = startDaemon(suite_);
    waitUntilServing(daemon);
    const QTime exit = daemonTimeAhead(600);
    const QTime start = exit.addSecs(125); // a start the test can wait for
    PlayerRecords::AllStartSettings settings;
    settings.OnTimeExit = true;
    settings.ExitTime = exit.toString(QStringLiteral("hh:mm:ss")).toLatin1();
    settings.OnTimeStart = true;
    settings.StartTime = start.toString(QStringLiteral("hh:mm:ss")).toLatin1();
    settings.CrashAutoStart = true;
    playerRecords_ = PlayerRecords::allStartSettings(settings) + PlayerRecords::shortRecord(IpcFrame::kPlayerStarted);

    std::unique_ptr<QProcess> player = startPlayer();
    const qint64 pid = player->processId();
    ASSERT_TRUE(waitUntil([&] { return log_.count(pid, "frame 100100") >= 1; }, kLongWaitMs))
        << "the daemon watches the player, its settings taken";
    setDaemonClock(exit.addSecs(-8));
    ASSERT_TRUE(waitUntil([&] { return log_.count(pid, "frame 100200") >= 1; }, kLongWaitMs))
        << "asked to exit just before ExitTime";
    ASSERT_TRUE(hasEnded(*player));
    setDaemonClock(start.addSecs(-8));
    ASSERT_TRUE(waitUntil([&] { return outputOf(daemon).contains("Starting the player"); }, kLongWaitMs));
    const QList<QTime> starts = timesOf(daemon, "Starting the player");
    ASSERT_EQ(starts.size(), 1);
    EXPECT_GT(starts.front(), start) << "no start before the timed one:\n" << outputOf(daemon).toStdString();
}

// An exit at midnight and one just after it, on the daemon's clock run as in the
// test above: the daemon asks the player to exit in the five seconds before the
// exit time only, across midnight, and the player ends once; nothing starts it.
TEST_F(DaemonEndToEnd, ATimedExitAtOrJustAfterMidnightEndsThePlayerOnce)
{
    if (fakeTimeLibrary().isEmpty())
        GTEST_SKIP() << "libfaketime is missing";
    daemonSpeed_ = 2;
    for (const QTime& exit : {QTime(0, 0, 0), QTime(0, 0, 45)}) {
        const QString exitText = exit.toString(QStringLiteral("hh:mm:ss"));
        QProcess* daemon = startDaemon(suite_);
        waitUntilServing(daemon);
        PlayerRecords::AllStartSettings settings;
        settings.OnTimeExit = true;
        settings.ExitTime = exitText.toLatin1();
        settings.CrashAutoStart = true;
        playerRecords_ =
            PlayerRecords::allStartSettings(settings) + PlayerRecords::shortRecord(IpcFrame::kPlayerStarted);

        std::unique_ptr<QProcess> player = startPlayer();
        const qint64 pid = player->processId();
        ASSERT_TRUE(waitUntil([&] { return log_.count(pid, "frame 100100") >= 1; }, kLongWaitMs))
            << "the daemon watches the player, its settings taken";
        setDaemonClock(QDateTime(kDaemonClockDay.addDays(1), exit).addSecs(-8));
        ASSERT_TRUE(waitUntil([&] { return log_.count(pid, "frame 100200") >= 1; }, kLongWaitMs))
            << exitText.toStdString() << ": asked to exit just before";
        ASSERT_TRUE(hasEnded(*player));
        EXPECT_EQ(log_.count(pid, "closed"), 1);
        ASSERT_TRUE(stopDaemon(daemon));
        const QList<QTime> asked = timesOf(daemon, "Timed exit at " + exitText.toLatin1());
        ASSERT_FALSE(asked.isEmpty()) << outputOf(daemon).toStdString();
        for (const QTime& at : asked) {
            const int before = (at.msecsTo(exit) + 24 * 60 * 60 * 1000) % (24 * 60 * 60 * 1000);
            EXPECT_GE(before, 1) << exitText.toStdString() << " asked at " << at.toString().toStdString();
            EXPECT_LE(before, 4999) << exitText.toStdString() << " asked at " << at.toString().toStdString();
        }
        EXPECT_FALSE(outputOf(daemon).contains("Starting the player")) << outputOf(daemon).toStdString();
    }
}

} // namespace
