/*
 * Checks the player's side of the daemon link against a local server that plays the daemon. The
 * fixture gives DaemonLink hooks that tell whether the daemon runs, count its starts and take
 * delayed callbacks; the callbacks are queued instead of timed, so a test steps through the
 * retries by firing them. Records and commands travel over a real local socket, which is why tests
 * wait for them before comparing. The settings file lies in the fixture's temporary runtime
 * folder.
 */
#include "DaemonLink.h"
#include "ForeignPeer.h"
#include "LinkRecords.h"
#include "LocalServer.h"
#include "LocalSocketPath.h"
#include "MessageLog.h"
#include "RecordFramer.h"
#include "StartSettingsFile.h"
#include "TemporaryRuntimeDir.h"
#include "TestApplication.h"
#include "WaitUntil.h"
#include "records/LEDGlobalData.h"

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

namespace {

// The daemon as the player sees it: the server "DaemonServer", framing what the
// player sends as the daemon does.
class FakeDaemon {
public:
    // Listening starts with construction, so the place where a test creates this object decides
    // from when on the player can connect.
    FakeDaemon() { EXPECT_TRUE(server.listenOn(DaemonLink::kServerName)); }

    bool waitForPlayer()
    {
        if (!waitUntil([&] { return server.hasPendingConnections(); }))
            return false;
        player = server.nextPendingConnection();
        return true;
    }

    // Each call adds what has arrived since the last one and returns the whole history, so an
    // index means the same record in later calls. Before waitForPlayer has taken a connection the
    // list is empty.
    QVector<QByteArray> records()
    {
        if (player) {
            auto out = framer.feed(player->readAll());
            received += out.records;
        }
        return received;
    }

    bool waitForRecords(int count)
    {
        return waitUntil([&] { return records().size() >= count; });
    }

    // Needs a successful waitForPlayer before it, because the player pointer is used unchecked.
    // The flush hands the bytes to the socket at once instead of leaving them for the event loop.
    void command(quint16 value)
    {
        player->write(LinkRecords::withValue(LinkRecords::kDaemonCommand, value, 128));
        player->flush();
    }

    localsocket::LocalServer server;
    QLocalSocket* player = nullptr;
    // Each pair is the first byte of a record and the length of that record in bytes; the settings
    // record, 0x19, is the one of 256.
    localsocket::RecordFramer framer{{{0x10, 128}, {0x17, 128}, {0x18, 128}, {0x19, 256}}};
    QVector<QByteArray> received;
};

class DaemonLinkFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(runtime.isValid());
        // The hooks read and write the fixture's members at the time of the call, so a test can
        // change daemonRunning later and the link sees it at its next question.
        link = std::make_unique<DaemonLink>(settings, settingsPath(),
            DaemonLink::Hooks{[this] { return daemonRunning; }, [this] { ++starts; },
                [this](int delayMs, std::function<void()> callback) {
                    delays.append(delayMs);
                    pending.append(std::move(callback));
                }});
    }

    QString settingsPath() const { return runtime.filePath(StartSettingsFile::kFileName); }

    // Moves the manual clock past the pending re-checks.
    void firePending()
    {
        // The queue is moved out before the walk, because a callback may ask for the next try and
        // append to it. That new callback stays queued for the next call, so one call is one round
        // of tries.
        const auto due = std::move(pending);
        pending.clear();
        for (const auto& callback : due)
            callback();
    }

    static QByteArray shortRecord(quint8 code) { return LinkRecords::withValue(code, 1, 128); }

    TemporaryRuntimeDir runtime;
    LEDGlobalData settings;
    bool daemonRunning = true;
    int starts = 0;
    QList<std::function<void()>> pending;
    QVector<int> delays; // of every call back asked for
    // Declared last and so destroyed first, while the settings and the members its hooks use are
    // still alive.
    std::unique_ptr<DaemonLink> link;
};

TEST_F(DaemonLinkFixture, LinkingWritesTheMissingFileAndSendsTheSettingsThenAsksToBeWatched)
{
    FakeDaemon daemon;
    settings.CrashAutoStart = true;
    EXPECT_TRUE(link->linkDaemonWithStartSettings().error.isEmpty());
    EXPECT_TRUE(link->isLinked());
    EXPECT_TRUE(QFile::exists(settingsPath()));

    ASSERT_TRUE(daemon.waitForPlayer());
    ASSERT_TRUE(daemon.waitForRecords(2));
    // The settings record comes before the one that asks to be watched, which is sent here because
    // CrashAutoStart is on.
    EXPECT_EQ(daemon.records().at(0), LinkRecords::startSettings(settings));
    EXPECT_EQ(daemon.records().at(1), shortRecord(LinkRecords::kPlayerStarted));
}

TEST_F(DaemonLinkFixture, AnExistingFileIsReadBeforeLinkingAndWithoutCrashAutoStartNo0x10IsSent)
{
    LEDGlobalData onFile;
    onFile.AutoStart = true;
    ASSERT_TRUE(StartSettingsFile::save(settingsPath(), onFile));
    FakeDaemon daemon;
    link->linkDaemonWithStartSettings();
    EXPECT_TRUE(settings.AutoStart);
    ASSERT_TRUE(daemon.waitForPlayer());
    ASSERT_TRUE(daemon.waitForRecords(1));
    // A record that is not sent cannot be waited for, so the close record serves as a marker:
    // records arrive in order, and a player-started record would stand at index 1 in its place.
    link->sendDaemonClose();
    ASSERT_TRUE(daemon.waitForRecords(2));
    EXPECT_EQ(daemon.records().at(0).at(1), 1) << "AutoStart from the file";
    EXPECT_EQ(daemon.records().at(1), shortRecord(LinkRecords::kNormalClose));
}

// A file that cannot be read is said and kept as it is, the settings as they were.
TEST_F(DaemonLinkFixture, ASettingsFileThatCannotBeReadIsSaidAndKept)
{
    LEDGlobalData onFile;
    onFile.AutoStart = true;
    ASSERT_TRUE(StartSettingsFile::save(settingsPath(), onFile));
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    // Two unreadable contents are tried: an empty file and the first half of a properly saved one.
    for (const QByteArray& kept : {QByteArray(), whole.left(whole.size() / 2)}) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(kept);
        file.close();
        // The saved file had AutoStart on, so a half-read file that was applied anyway would show
        // up as true below.
        settings.AutoStart = false;
        const DaemonLink::FileProblem problem = link->linkDaemonWithStartSettings();
        EXPECT_TRUE(problem.reading) << kept.size();
        EXPECT_FALSE(problem.error.isEmpty()) << kept.size();
        EXPECT_FALSE(settings.AutoStart) << kept.size();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), kept);
        file.close();
    }
}

TEST_F(DaemonLinkFixture, HeartbeatsAreAnsweredOnceAndAnExitOrderIsPassedOn)
{
    FakeDaemon daemon;
    link->linkDaemonWithStartSettings();
    ASSERT_TRUE(daemon.waitForPlayer());
    ASSERT_TRUE(daemon.waitForRecords(1));
    QSignalSpy exits(link.get(), &DaemonLink::exitOrdered);

    // The unknown value stands between two heartbeats, so it must neither be answered nor stop the
    // second heartbeat from being handled. The exit order goes last: once its signal has come, the
    // commands before it have been read.
    daemon.command(LinkRecords::kDaemonHeartbeat);
    daemon.command(9); // unknown: nothing
    daemon.command(LinkRecords::kDaemonHeartbeat);
    daemon.command(LinkRecords::kDaemonOrdersExit);
    ASSERT_TRUE(waitUntil([&] { return exits.size() == 1; }));
    ASSERT_TRUE(daemon.waitForRecords(3));
    // Index 0 is the settings record from linking; after it there are exactly two answers for two
    // heartbeats.
    EXPECT_EQ(daemon.records().mid(1), (QVector<QByteArray>{shortRecord(0x17), shortRecord(0x17)}));
}

TEST_F(DaemonLinkFixture, ADaemonGoingAwayIsPolledForEvery3000msAndLinkedAgain)
{
    auto daemon = std::make_unique<FakeDaemon>();
    link->linkDaemonWithStartSettings();
    ASSERT_TRUE(daemon->waitForPlayer());
    daemon->command(LinkRecords::kDaemonGoingAway);
    // The link counts as gone as soon as the daemon announces it, while the socket may still be
    // open; the socket closes only when the server is destroyed below.
    ASSERT_TRUE(waitUntil([&] { return !link->isLinked(); }));
    ASSERT_EQ(pending.size(), 1);

    // The old server has to go before the new one is made: make_unique builds the new object
    // before the assignment would destroy the old one, and both would want the same name.
    daemon.reset();
    ASSERT_TRUE(waitUntil([&] { return !link->isConnected(); }));
    daemonRunning = false;
    firePending();
    ASSERT_EQ(pending.size(), 1) << "not running: asked again after 3000 ms";

    daemon = std::make_unique<FakeDaemon>();
    daemonRunning = true;
    firePending();
    EXPECT_TRUE(pending.isEmpty());
    // Two pauses were asked for: one when the daemon went away and one when the first re-check
    // found it not running.
    EXPECT_EQ(delays, QVector<int>(2, DaemonLink::kRecheckMs));
    EXPECT_TRUE(link->isLinked());
    EXPECT_TRUE(link->isConnected());
    ASSERT_TRUE(daemon->waitForPlayer());
    ASSERT_TRUE(daemon->waitForRecords(1));
    EXPECT_EQ(static_cast<quint8>(daemon->records().at(0).at(0)), 0x19);
}

// A daemon holds its lock a little before it listens: the player tries again after
// a pause until it does, and then links and answers its heartbeat.
TEST_F(DaemonLinkFixture, ADaemonThatListensAfterItsLockIsTakenIsLinkedOnALaterTry)
{
    settings.CrashAutoStart = true;
    link->linkDaemonWithStartSettings();
    EXPECT_FALSE(link->isLinked());
    firePending();
    firePending();
    EXPECT_FALSE(link->isLinked());
    // Three tries have failed so far, the one inside the link call and the two fired, and each
    // asked for one more pause.
    EXPECT_EQ(delays, QVector<int>(3, DaemonLink::kConnectRetryMs));
    // Both calls come while a try is already queued and must not queue another, or every call
    // would add a chain of its own.
    link->checkingDeamonProcess();
    link->linkDaemonWithStartSettings();
    EXPECT_EQ(pending.size(), 1) << "one chain of tries at a time";

    FakeDaemon daemon;
    firePending();
    EXPECT_TRUE(pending.isEmpty());
    EXPECT_TRUE(link->isLinked());
    ASSERT_TRUE(daemon.waitForPlayer());
    ASSERT_TRUE(daemon.waitForRecords(2));
    EXPECT_EQ(daemon.records().at(0), LinkRecords::startSettings(settings));
    EXPECT_EQ(daemon.records().at(1), shortRecord(LinkRecords::kPlayerStarted));
    daemon.command(LinkRecords::kDaemonHeartbeat);
    ASSERT_TRUE(daemon.waitForRecords(3));
    EXPECT_EQ(daemon.records().at(2), shortRecord(LinkRecords::kHeartbeat));
}

// A daemon that listens only long after the player's fast tries (started 45 s
// later) is still linked: past the bound the player tries at a slow pace, says so
// once, and still starts no second daemon.
TEST_F(DaemonLinkFixture, ADaemonThatListensOnlyAfterTheFastTriesIsLinkedOnASlowTry)
{
    MessageLog log;
    link->linkDaemonWithStartSettings();
    constexpr int kDaemonListensAfterMs = 45000;
    int elapsedMs = 0;
    // Simulated time moves on by the pause last asked for, then that try is fired. The loop also
    // ends when the queue holds anything but one callback, which the assertion after it then
    // reports.
    while (elapsedMs < kDaemonListensAfterMs && pending.size() == 1) {
        elapsedMs += delays.last();
        firePending();
    }
    ASSERT_EQ(pending.size(), 1) << "one chain of tries, never ending";
    EXPECT_FALSE(link->isLinked());
    // The first try happens in the link call itself, so kConnectTries fast tries have one pause
    // fewer between them; the pauses after those are slow ones.
    QVector<int> expected(DaemonLink::kConnectTries - 1, DaemonLink::kConnectRetryMs);
    expected += QVector<int>(delays.size() - expected.size(), DaemonLink::kSlowRetryMs);
    EXPECT_EQ(delays, expected);
    EXPECT_EQ(log.lines().filter(QStringLiteral("the daemon did not listen on DaemonServer")).size(), 1);
    EXPECT_EQ(log.lines().filter(QStringLiteral("tried every 3000 ms")).size(), 1);
    EXPECT_EQ(log.lines().filter(QStringLiteral("the daemon does not listen on DaemonServer yet")).size(), 1);

    // A start is asked for only while the daemon is not running. One that runs but does not listen
    // yet must not get a second beside it, so the count stays at 1.
    daemonRunning = false;
    link->startDaemon();
    EXPECT_EQ(starts, 1);
    daemonRunning = true;
    link->startDaemon();
    EXPECT_EQ(starts, 1);

    FakeDaemon daemon;
    firePending();
    EXPECT_TRUE(link->isLinked());
    EXPECT_TRUE(pending.isEmpty());
    ASSERT_TRUE(daemon.waitForPlayer());
    ASSERT_TRUE(daemon.waitForRecords(1));
    EXPECT_EQ(daemon.records().at(0), LinkRecords::startSettings(settings));
}

// Another user's server in the runtime folder under the daemon's name: each try
// refuses it, and the log says so once, not at every try.
TEST_F(DaemonLinkFixture, AnotherUsersServerIsRefusedAtEveryTryAndSaidOnce)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to listen as another user";
    constexpr uid_t kNobody = 65534;
    // The result is a plain file descriptor, negative on failure, which the test has to close
    // itself.
    const int server = ForeignPeer::listenAs(kNobody, localsocket::localSocketPath(DaemonLink::kServerName));
    ASSERT_GE(server, 0);
    MessageLog log;
    link->linkDaemonWithStartSettings();
    for (int round = 0; round < 2 * DaemonLink::kConnectTries && !pending.isEmpty(); ++round)
        firePending();
    ::close(server);
    // The link call asks for one pause and each of the 2 * kConnectTries rounds for another, hence
    // the extra one.
    EXPECT_EQ(delays.size(), 2 * DaemonLink::kConnectTries + 1) << "tried on at a slow pace";
    EXPECT_FALSE(link->isLinked());
    EXPECT_FALSE(link->isConnected());
    EXPECT_EQ(log.lines().filter(QStringLiteral("belongs to another user")).size(), 1)
        << log.lines().join('\n').toStdString();
    EXPECT_EQ(log.lines().filter(QStringLiteral("the daemon did not listen on DaemonServer")).size(), 1);
}

} // namespace
