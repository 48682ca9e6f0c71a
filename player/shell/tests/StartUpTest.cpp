#include "FakeTime.h"
#include "LinkRecords.h"
#include "LocalServer.h"
#include "LockFile.h"
#include "PathConfigFile.h"
#include "RuntimeFolderProcesses.h"
#include "StartSettingsFile.h"
#include "TestApplication.h"
#include "WaitUntil.h"
#include "records/LEDGlobalData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace {

// A copy of the player in a folder of its own, with its home and runtime folder
// there too, so the lock and the data folder are the test's alone.
class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir().mkpath(home()));
        ASSERT_TRUE(QDir().mkpath(runtime()));
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVEXA_PATH), program()));
        savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime()));
    }

    void TearDown() override
    {
        for (QProcess* child : children_) {
            child->kill();
            child->waitForFinished(hangDeadlineMs());
            delete child;
        }
        // Players killed here leave their companions behind, one started just before
        // its player's end among them; none starts another once the players are gone.
        EXPECT_TRUE(endProcessesOfRuntimeFolder(runtime())) << "a companion stays";
        qputenv("XDG_RUNTIME_DIR", savedRuntime_);
    }

    QString home() const { return folder_.filePath(QStringLiteral("home")); }
    QString runtime() const { return folder_.filePath(QStringLiteral("run")); }
    QString program() const { return folder_.filePath(QStringLiteral("Orvexa")); }
    QString dataFolder() const { return home() + QStringLiteral("/Documents/KVLEDDataV5"); }

    QProcess* startPlayer(QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
    {
        return start(program(), {}, channels);
    }

    // Starts a program of the folder in the player's environment.
    QProcess* start(const QString& path, const QStringList& arguments,
                    QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
    {
        auto* child = new QProcess;
        children_.append(child);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (auto variable = extraEnvironment.cbegin(); variable != extraEnvironment.cend(); ++variable)
            environment.insert(variable.key(), variable.value());
        child->setProcessEnvironment(environment);
        child->setProcessChannelMode(channels);
        child->start(path, arguments);
        child->waitForStarted(hangDeadlineMs());
        return child;
    }

    // What the process wrote on standard error until it holds text (or it ends).
    static QByteArray errorUntil(QProcess& process, const QByteArray& text)
    {
        QByteArray log;
        waitUntil([&] {
            log += process.readAllStandardError();
            return log.contains(text) || process.state() == QProcess::NotRunning;
        }, kLongWaitMs);
        return log + process.readAllStandardError();
    }

    QString endsLog(const QString& program) const
    {
        QFile file(runtime() + QLatin1Char('/') + program + QStringLiteral("-ends.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    // A stand-in for a companion beside the player; it writes "<name>.pid" and waits.
    void placeCompanion(const QString& name)
    {
        EXPECT_TRUE(QFile::copy(QStringLiteral(COMPANION_STUB_PATH), folder_.filePath(name)));
    }

    // The pid the companion wrote, beside itself or in the runtime folder, or 0 while it has not run.
    pid_t companionPid(const QString& name) const
    {
        for (const QString& folder : {folder_.path(), runtime()}) {
            QFile pidFile(folder + QLatin1Char('/') + name + QStringLiteral(".pid"));
            if (pidFile.open(QIODevice::ReadOnly))
                return static_cast<pid_t>(pidFile.readAll().toLongLong());
        }
        return 0;
    }

    // Asks the player linked on link for a heartbeat, as the daemon does, and answers
    // whether it came back: then the player runs its event loop. What the player
    // sent goes to heard.
    static bool answersHeartbeat(QLocalSocket& link, QByteArray& heard)
    {
        const QByteArray heartbeat = LinkRecords::withValue(LinkRecords::kHeartbeat, 1, LinkRecords::kDaemonShortSize);
        link.write(LinkRecords::withValue(LinkRecords::kDaemonCommand, LinkRecords::kDaemonHeartbeat,
                                          LinkRecords::kDaemonShortSize));
        link.flush();
        return waitUntil([&] {
            heard += link.readAll();
            return heard.endsWith(heartbeat);
        }, kLongWaitMs);
    }

    // Set in the environment of every program the test starts.
    QMap<QString, QString> extraEnvironment;
    QTemporaryDir folder_;
    QList<QProcess*> children_;
    QByteArray savedRuntime_;
};

TEST_F(PlayerFixture, ASecondPlayerEndsAtOnceWithCodeZero)
{
    placeCompanion(QStringLiteral("QuenmarV5"));
    QProcess* first = startPlayer();
    ASSERT_TRUE(waitUntil([] { return ipc::LockFile::isHeld("orvexa"); }));
    ASSERT_TRUE(waitUntil([&] { return companionPid(QStringLiteral("QuenmarV5")) != 0; }))
        << "the main window starts the configuration program";

    // The one that holds the configurator's presence lock, whichever of the first
    // player's starts it came from: a later start leaves at once, as the program does.
    const pid_t configurator = companionPid(QStringLiteral("QuenmarV5"));
    // Ends at once; the limit only allows for a loaded machine.
    QProcess* second = startPlayer();
    ASSERT_TRUE(second->waitForFinished(hangDeadlineMs()));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_EQ(companionPid(QStringLiteral("QuenmarV5")), configurator) << "the second player replaces nothing";
    EXPECT_EQ(::kill(configurator, 0), 0) << "and ends nothing";
}

TEST_F(PlayerFixture, TheFlaggedCheckerRunsOnlyOnceTheDataFolderExists)
{
    placeCompanion(QStringLiteral("KitInspector"));
    ASSERT_TRUE(QDir().mkpath(home() + QStringLiteral("/Documents")));
    ASSERT_TRUE(QFile(home() + QStringLiteral("/Documents/validate.kvck")).open(QIODevice::WriteOnly));

    // First run: no data folder yet, so no checker; the main window then makes it.
    QProcess* firstRun = startPlayer();
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(dataFolder()).isDir(); }));
    EXPECT_EQ(companionPid(QStringLiteral("KitInspector")), 0);
    firstRun->kill();
    firstRun->waitForFinished(hangDeadlineMs());

    // Next run: the checker runs and holds the start until it ends.
    QDir(dataFolder() + QStringLiteral("/unnamed")).removeRecursively();
    startPlayer();
    ASSERT_TRUE(waitUntil([&] { return companionPid(QStringLiteral("KitInspector")) != 0; }));
    EXPECT_FALSE(QFileInfo(dataFolder() + QStringLiteral("/unnamed")).exists()) << "the main window waits for the checker";
    ASSERT_EQ(::kill(companionPid(QStringLiteral("KitInspector")), SIGKILL), 0);
    EXPECT_TRUE(waitUntil([&] { return QFileInfo(dataFolder() + QStringLiteral("/unnamed")).isDir(); }));
}

// The checker the player runs at its start reads in the player's language, as the
// one the menu starts does: told over its socket once it listens, the language the
// path file keeps, else simplified Chinese.
TEST_F(PlayerFixture, TheCheckerAtTheStartIsToldThePlayersLanguage)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(FAKE_CHECKER_PATH), folder_.filePath(QStringLiteral("KitInspector"))));
    ASSERT_TRUE(QDir().mkpath(dataFolder()));
    ASSERT_TRUE(QFile(home() + QStringLiteral("/Documents/validate.kvck")).open(QIODevice::WriteOnly));
    const QString pathFile = dataFolder() + QStringLiteral("/kvcolorled.kvpth");
    const QString records = runtime() + QStringLiteral("/KitInspector.records");
    struct Case {
        int saved; // -1: no path file
        QByteArray record;
    };
    const Case cases[] = {
        {-1, QByteArray("\x12\x01\x00\x00", 4)},
        {0, QByteArray("\x12\x00\x00\x00", 4)},
        {2, QByteArray("\x12\x02\x00\x00", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        QFile::remove(records);
        QFile::remove(pathFile);
        if (c.saved >= 0) {
            ASSERT_TRUE(PathConfigFile::save(pathFile, c.saved, QString()));
        }
        QProcess* player = startPlayer();
        ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(records); })) << "the checker heard nothing";
        QFile heard(records);
        ASSERT_TRUE(heard.open(QIODevice::ReadOnly));
        EXPECT_EQ(heard.readAll().toHex().toStdString(), c.record.toHex().toStdString());
        // The checker ends once told; the player then goes on with its start.
        const pid_t checker = companionPid(QStringLiteral("KitInspector"));
        EXPECT_TRUE(waitUntil([&] { return ::kill(checker, 0) != 0; })) << "the checker did not end";
        QFile::remove(runtime() + QStringLiteral("/KitInspector.pid"));
        player->kill();
        player->waitForFinished(hangDeadlineMs());
    }
}

// At its start the player ends a configuration service left over from an earlier
// run of this session, asking it first and saying so on both sides; a configuration
// program the user opened, with its window, is left to its work and named.
TEST_F(PlayerFixture, AtItsStartALeftOverServiceIsEndedAndAWindowedConfiguratorLeftAlone)
{
    ensureApplication(); // the player's log is read as it comes
    placeCompanion(QStringLiteral("QuenmarV5"));
    const QString configurator = folder_.filePath(QStringLiteral("QuenmarV5"));
    const struct {
        const char* what;
        QStringList arguments;
        bool ended;
    } cases[] = {
        {"a service left over", {QStringLiteral("start")}, true},
        {"one the user opened", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(runtime() + QStringLiteral("/QuenmarV5-ends.log"));
        QProcess* earlier = start(configurator, c.arguments);
        ASSERT_TRUE(waitUntil([&] { return companionPid(QStringLiteral("QuenmarV5")) == earlier->processId(); }));
        const qint64 earlierPid = earlier->processId();
        QProcess* player = startPlayer(QProcess::SeparateChannels);
        const qint64 playerPid = player->processId();
        if (c.ended) {
            const QByteArray log = errorUntil(*player, "left over from an earlier run of the player");
            EXPECT_TRUE(log.contains(QStringLiteral("ending process %1 %2 (SIGTERM): left over from an earlier run of "
                                                    "the player").arg(earlierPid).arg(configurator).toLocal8Bit()))
                << log.constData();
            // Its end may have been taken already while the player's log was read.
            ASSERT_TRUE(earlier->state() == QProcess::NotRunning || earlier->waitForFinished(kLongWaitMs));
            EXPECT_TRUE(endsLog(QStringLiteral("QuenmarV5")).contains(
                QStringLiteral("(process %1, started").arg(earlierPid)));
            EXPECT_TRUE(endsLog(QStringLiteral("QuenmarV5")).contains(
                QStringLiteral("ends: signal 15 (SIGTERM), sent by process %1").arg(playerPid)));
        } else {
            const QByteArray log = errorUntil(*player, "left to its work");
            EXPECT_TRUE(log.contains(QStringLiteral("the configuration program %1 runs with its window in this "
                                                    "session: left to its work").arg(earlierPid).toLocal8Bit()))
                << log.constData();
            EXPECT_EQ(earlier->state(), QProcess::Running);
        }
        ::kill(static_cast<pid_t>(playerPid), SIGTERM);
        ASSERT_TRUE(player->waitForFinished(kLongWaitMs));
        if (!c.ended) {
            EXPECT_EQ(earlier->state(), QProcess::Running) << "its exit leaves it alone too";
        }
        earlier->kill();
        earlier->waitForFinished(kLongWaitMs);
    }
}

// A logout, systemctl or kill ends the player as the daemon's exit order does: it
// saves (its settings file, the user's own, is written), tells the daemon it closes
// normally, so the daemon does not start it again, and says why it ended.
TEST_F(PlayerFixture, ASigtermEndsThePlayerAsItsExitDoes)
{
    ensureApplication();
    ipc::LockFile daemonPresence("OrvexaDeamonV5");
    ASSERT_TRUE(daemonPresence.tryLock());
    localsocket::LocalServer daemon;
    ASSERT_TRUE(daemon.listenOn(QStringLiteral("DaemonServer")));
    QProcess* player = startPlayer(QProcess::SeparateChannels);
    ASSERT_TRUE(waitUntil([&] { return daemon.hasPendingConnections(); }, kLongWaitMs));
    QLocalSocket* link = daemon.nextPendingConnection();
    QByteArray heard;
    ASSERT_TRUE(answersHeartbeat(*link, heard));
    const QString settingsFile = home() + QStringLiteral("/.config/Orvexa/Orvexa.cfg");
    ASSERT_FALSE(QFileInfo::exists(settingsFile));

    ASSERT_EQ(::kill(static_cast<pid_t>(player->processId()), SIGTERM), 0);
    ASSERT_TRUE(player->waitForFinished(kLongWaitMs));
    EXPECT_EQ(player->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(player->exitCode(), 0);
    waitUntil([&] {
        heard += link->readAll();
        return link->state() != QLocalSocket::ConnectedState;
    }, kLongWaitMs);
    heard += link->readAll();
    EXPECT_TRUE(heard.endsWith(LinkRecords::withValue(LinkRecords::kNormalClose, 1, LinkRecords::kDaemonShortSize)))
        << "the daemon is told it closes normally";
    EXPECT_TRUE(QFileInfo::exists(settingsFile)) << "saved as at its exit";
    const QByteArray log = player->readAllStandardError();
    const QString said = QStringLiteral("signal 15 (SIGTERM), sent by process %1 of user %2: it quits as its own quit "
                                        "does").arg(::getpid()).arg(::getuid());
    EXPECT_TRUE(log.contains("Orvexa ends: " + said.toLocal8Bit())) << log.constData();
    EXPECT_TRUE(log.contains("Orvexa ends: its event loop ended")) << log.constData();
    EXPECT_TRUE(endsLog(QStringLiteral("Orvexa")).contains(said));
}

// The daemon asks the player to exit, twice, as two ticks of its exit window do,
// three seconds before the player's exit time of midnight: the player ends once,
// and its ends log names the timed exit. The player's wall clock stands at
// 23:59:57 (libfaketime); the monotonic clock its timers use runs as it does.
TEST_F(PlayerFixture, ATimedExitAtMidnightEndsThePlayerOnceAndIsNamedInItsEndsLog)
{
    const QString fakeTime = fakeTimeLibrary();
    if (fakeTime.isEmpty())
        GTEST_SKIP() << "libfaketime is missing";
    ensureApplication();
    ASSERT_TRUE(QDir().mkpath(dataFolder()));
    LEDGlobalData settings;
    settings.OnTimeExit = true;
    settings.ExitTime = "00:00:00";
    ASSERT_TRUE(StartSettingsFile::save(dataFolder() + QLatin1Char('/') + StartSettingsFile::kFileName, settings));
    ipc::LockFile daemonPresence("OrvexaDeamonV5");
    ASSERT_TRUE(daemonPresence.tryLock());
    localsocket::LocalServer daemon;
    ASSERT_TRUE(daemon.listenOn(QStringLiteral("DaemonServer")));
    extraEnvironment = {{QStringLiteral("LD_PRELOAD"), fakeTime},
                        {QStringLiteral("FAKETIME"), QStringLiteral("2026-12-31 23:59:57")},
                        {QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1")},
                        {QStringLiteral("TZ"), QStringLiteral("UTC")}};
    QProcess* player = startPlayer(QProcess::SeparateChannels);
    ASSERT_TRUE(waitUntil([&] { return daemon.hasPendingConnections(); }, kLongWaitMs));
    QLocalSocket* link = daemon.nextPendingConnection();
    QByteArray heard;
    ASSERT_TRUE(answersHeartbeat(*link, heard));

    const QByteArray exitRequest = LinkRecords::withValue(LinkRecords::kDaemonCommand, LinkRecords::kDaemonOrdersExit,
                                                          LinkRecords::kDaemonShortSize);
    link->write(exitRequest + exitRequest);
    link->flush();
    ASSERT_TRUE(player->waitForFinished(kLongWaitMs));
    EXPECT_EQ(player->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(player->exitCode(), 0);
    const QByteArray log = player->readAllStandardError();
    const QByteArray said = "the daemon's timed exit at 00:00:00: it quits as its own quit does";
    EXPECT_EQ(log.count("Orvexa ends: " + said), 1) << log.constData();
    EXPECT_TRUE(log.contains("Orvexa ends: its event loop ended")) << log.constData();
    EXPECT_EQ(endsLog(QStringLiteral("Orvexa")).count(QString::fromLatin1(said)), 1);
}

// A daemon holds its lock a little before it listens: a player started meanwhile
// links once it listens, and the daemon's heartbeat reaches it.
TEST_F(PlayerFixture, APlayerLinksToADaemonThatListensSomeTimeAfterTakingItsLock)
{
    ensureApplication();
    ipc::LockFile daemonPresence("OrvexaDeamonV5");
    ASSERT_TRUE(daemonPresence.tryLock());
    QProcess* player = startPlayer(QProcess::SeparateChannels);
    const QByteArray tried = errorUntil(*player, "the daemon does not listen on DaemonServer yet");
    ASSERT_TRUE(tried.contains("the daemon does not listen on DaemonServer yet")) << tried.constData();

    localsocket::LocalServer daemon;
    ASSERT_TRUE(daemon.listenOn(QStringLiteral("DaemonServer")));
    ASSERT_TRUE(waitUntil([&] { return daemon.hasPendingConnections(); }, kLongWaitMs)) << "the player tried again";
    QLocalSocket* link = daemon.nextPendingConnection();
    QByteArray heard;
    ASSERT_TRUE(answersHeartbeat(*link, heard));
    EXPECT_EQ(static_cast<quint8>(heard.at(0)), 0x19) << "the start settings came first";
}

} // namespace
