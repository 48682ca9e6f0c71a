#include "LocalServer.h"
#include "LocalSocketPath.h"
#include "LockFile.h"
#include "PlayerLinkFrame.h"

#include "TestApplication.h"
#include "WaitUntil.h"

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A server of another user at path: a child that drops to uid, listens and
// takes every connection, until it is killed.
pid_t listenAs(uid_t uid, const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    if (::setresgid(uid, uid, uid) != 0 || ::setresuid(uid, uid, uid) != 0)
        ::_exit(1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, encoded.constData(), sizeof address.sun_path - 1);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0)
        ::_exit(2);
    for (;;) {
        const int peer = ::accept(fd, nullptr, nullptr);
        if (peer >= 0)
            ::close(peer);
    }
}

constexpr uid_t kNobody = 65534;

} // namespace

// The real program, started as the player starts it or as an operator does.
class QuenmarProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    void TearDown() override
    {
        for (QProcess* p : started) {
            p->kill();
            p->waitForFinished(kLongWaitMs);
            delete p;
        }
    }

    QProcess* start(const QStringList& arguments,
                    QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
    {
        auto* process = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(channels);
        process->start(QUENMAR_PROGRAM, arguments);
        started.append(process);
        return process;
    }

    // Starts the program without a session folder, in a mount namespace of its own
    // whose /tmp is new and holds another user's "orvexa-<uid>", as one of its home
    // "/tmp/home" after homeSetup (shell commands) ran there. A build lying in /tmp
    // is mounted back into the new one at its place. Needs root.
    QProcess* startWithSharedFolderTaken(const QString& homeSetup)
    {
        auto* process = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("XDG_RUNTIME_DIR");
        env.remove("XDG_CACHE_HOME");
        env.insert("HOME", "/tmp/home");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::SeparateChannels);
        const QString script = QStringLiteral(
            "top=; case $0 in /tmp/*) rest=${0#/tmp/}; top=/tmp/${rest%%/*}; cd \"$top\" || exit 1;; esac; "
            "mount -t tmpfs orvexa-tmp /tmp || exit 1; "
            "if [ -n \"$top\" ]; then mkdir \"$top\" && mount --no-canonicalize --bind /proc/self/cwd \"$top\" "
            "|| exit 1; fi; "
            "shared=/tmp/orvexa-$(id -u) && mkdir -m 700 $shared && chown nobody $shared && "
            "mkdir -m 700 /tmp/home && cd /tmp/home && %1 && exec \"$0\"").arg(homeSetup);
        process->start("unshare", {"--mount", "--propagation", "private", "sh", "-c", script, QUENMAR_PROGRAM});
        started.append(process);
        return process;
    }

    // A path as the process sees it, through its own mounts.
    static QString seenBy(const QProcess* process, const QString& path)
    {
        return QStringLiteral("/proc/%1/root%2").arg(process->processId()).arg(path);
    }

    QTemporaryDir home;
    QTemporaryDir runtime;
    QList<QProcess*> started;
};

TEST_F(QuenmarProgramTest, ASecondCopyLeavesAtOnceAndANewOneStartsAfterAKill)
{
    QProcess* first = start({});
    ASSERT_TRUE(waitUntil([] { return ipc::LockFile::isHeld("QuenmarV5"); }, kLongWaitMs));
    // A copy that got past its start would link to this player.
    localsocket::LocalServer player;
    ASSERT_TRUE(player.listenOn("LedScreenServer"));
    QProcess* second = start({"start"});
    ASSERT_TRUE(second->waitForFinished(kLongWaitMs));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_FALSE(player.hasPendingConnections());
    EXPECT_EQ(first->state(), QProcess::Running);

    first->kill();
    ASSERT_TRUE(first->waitForFinished(kLongWaitMs));
    QProcess* third = start({"end"});
    ASSERT_TRUE(waitUntil([] { return ipc::LockFile::isHeld("QuenmarV5"); }, kLongWaitMs));
    EXPECT_EQ(third->state(), QProcess::Running);
}

TEST_F(QuenmarProgramTest, StartModeReportsItsWorkingModeAndAnswersTheVersion)
{
    localsocket::LocalServer player;
    ASSERT_TRUE(player.listenOn("LedScreenServer"));
    start({"start"});
    ASSERT_TRUE(waitUntil([&player] { return player.hasPendingConnections(); }, kLongWaitMs));
    QLocalSocket* link = player.nextPendingConnection();
    // Due 500 ms after start-up, at once when the wait for the player took longer:
    // the first record, unasked.
    ASSERT_TRUE(waitUntil([link] { return link->bytesAvailable() >= PlayerLinkFrame::kSize; }, kLongWaitMs));
    const QByteArray unasked = link->read(PlayerLinkFrame::kSize);
    EXPECT_EQ(static_cast<quint8>(unasked[0]), 0xA0);

    QByteArray request(PlayerLinkFrame::kSize, '\0');
    request[0] = 0x22;
    link->write(request);
    ASSERT_TRUE(waitUntil([link] { return link->bytesAvailable() >= PlayerLinkFrame::kSize; }, kLongWaitMs));
    const QByteArray version = link->read(PlayerLinkFrame::kSize);
    EXPECT_EQ(version, PlayerLinkFrame::versionReply(unasked[1]));
}

TEST_F(QuenmarProgramTest, StartedBeforeThePlayerItLinksOnceTheServerAppears)
{
    QProcess* quenmar = start({"start"});
    // Holding the lock, it has reached its wait for the player.
    ASSERT_TRUE(waitUntil([] { return ipc::LockFile::isHeld("QuenmarV5"); }, kLongWaitMs));
    localsocket::LocalServer player;
    ASSERT_TRUE(player.listenOn("LedScreenServer"));
    ASSERT_TRUE(waitUntil([&player] { return player.hasPendingConnections(); }, kLongWaitMs));
    EXPECT_EQ(quenmar->state(), QProcess::Running);
}

// A service whose player never came has nothing in flight: SIGTERM ends it at once, and it says so.
TEST_F(QuenmarProgramTest, AServiceStillWaitingForItsPlayerEndsOnSigterm)
{
    QProcess* quenmar = start({"start"}, QProcess::SeparateChannels);
    ASSERT_TRUE(waitUntil([] { return ipc::LockFile::isHeld("QuenmarV5"); }, kLongWaitMs));
    ASSERT_EQ(::kill(static_cast<pid_t>(quenmar->processId()), SIGTERM), 0);
    ASSERT_TRUE(quenmar->waitForFinished(kLongWaitMs)) << "it waits on for a player";
    const QByteArray said = QStringLiteral("QuenmarV5 ends: signal 15 (SIGTERM), sent by process %1 of user %2")
                                .arg(::getpid())
                                .arg(::getuid())
                                .toLocal8Bit();
    EXPECT_TRUE(quenmar->readAllStandardError().contains(said));
    EXPECT_FALSE(ipc::LockFile::isHeld("QuenmarV5"));
}

// A player too busy to take the service's link (its queue of connections full):
// the service's try waits for it, and a SIGTERM meanwhile ends that wait as it ends
// the wait for a player that never came, without a link.
TEST_F(QuenmarProgramTest, AServiceWaitingOnABusyPlayerEndsOnSigterm)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(localsocket::localSocketPath(QStringLiteral("LedScreenServer")));
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    const auto* at = reinterpret_cast<const sockaddr*>(&address);
    const int player = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::bind(player, at, sizeof address), 0);
    ASSERT_EQ(::listen(player, 0), 0);
    // The one connection its queue holds, never taken: the next try has to wait.
    const int queued = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    ASSERT_EQ(::connect(queued, at, sizeof address), 0);
    const int next = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    ASSERT_EQ(::connect(next, at, sizeof address), -1);
    ASSERT_EQ(errno, EAGAIN);
    ::close(next);

    QProcess* quenmar = start({"start"}, QProcess::SeparateChannels);
    ASSERT_TRUE(waitUntil([] { return ipc::LockFile::isHeld("QuenmarV5"); }, kLongWaitMs));
    ASSERT_EQ(::kill(static_cast<pid_t>(quenmar->processId()), SIGTERM), 0);
    ASSERT_TRUE(quenmar->waitForFinished(kLongWaitMs)) << "it waits on for its player";
    const QByteArray log = quenmar->readAllStandardError();
    EXPECT_EQ(quenmar->exitStatus(), QProcess::NormalExit) << log.constData();
    EXPECT_EQ(quenmar->exitCode(), 0) << log.constData();
    EXPECT_TRUE(log.contains("a quit signal came before the player")) << log.constData();
    ::close(queued);
    ::close(player);
}

// The service serves one player: once the player's link closes (the player quit,
// crashed or was killed) it quits too. SIGTERM (a logout, systemctl, or the player
// ending a service left over) ends it as the player's quit does: the frames in
// flight are written first. Either way its log says why, and the way is free for
// the next player's service.
TEST_F(QuenmarProgramTest, TheServiceQuitsWhenThePlayerLeavesOrASigtermAsksAndSaysWhy)
{
    const struct {
        const char* what;
        bool signal; // SIGTERM, else the player's end of the link closes
        QList<QByteArray> said;
    } cases[] = {
        {"the player leaves", false, {"the player closed its link - it quits once the frames in flight are written"}},
        {"SIGTERM", true,
         {QStringLiteral("QuenmarV5 ends: signal 15 (SIGTERM), sent by process %1 of user %2: it quits as its own "
                         "quit does").arg(::getpid()).arg(::getuid()).toLocal8Bit(),
          "a quit signal came - it quits once the frames in flight are written"}},
    };
    localsocket::LocalServer player;
    ASSERT_TRUE(player.listenOn("LedScreenServer"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess* quenmar = start({"start"}, QProcess::SeparateChannels);
        ASSERT_TRUE(waitUntil([&player] { return player.hasPendingConnections(); }, kLongWaitMs));
        QLocalSocket* link = player.nextPendingConnection();
        // Its report of the working mode comes from its event loop.
        ASSERT_TRUE(waitUntil([link] { return link->bytesAvailable() >= PlayerLinkFrame::kSize; }, kLongWaitMs));
        if (c.signal)
            ASSERT_EQ(::kill(static_cast<pid_t>(quenmar->processId()), SIGTERM), 0);
        else
            link->disconnectFromServer();
        ASSERT_TRUE(quenmar->waitForFinished(kLongWaitMs));
        EXPECT_EQ(quenmar->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(quenmar->exitCode(), 0);
        const QByteArray log = quenmar->readAllStandardError();
        for (const QByteArray& line : c.said)
            EXPECT_TRUE(log.contains(line)) << log.constData();
        EXPECT_TRUE(log.contains("QuenmarV5 ends: its event loop ended (code 0)")) << log.constData();
    }
}

TEST_F(QuenmarProgramTest, AServerOfAnotherUserIsRefusedAndItsOwnUsersServerTaken)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a server as another user";
    ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                          QFileDevice::WriteOther | QFileDevice::ExeOther));
    const QString path = runtime.filePath("LedScreenServer");
    const pid_t foreign = listenAs(kNobody, path);
    ASSERT_TRUE(waitUntil([&path] { return QFile::exists(path); }, kLongWaitMs));
    // Private again, so that the program takes it for its runtime folder.
    ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner));

    QProcess* quenmar = start({"start"}, QProcess::SeparateChannels);
    QByteArray log;
    const bool refused = waitUntil(
        [&] {
            log += quenmar->readAllStandardError();
            return log.contains("refused a server of another user");
        },
        kLongWaitMs);
    ::kill(foreign, SIGKILL);
    ::waitpid(foreign, nullptr, 0);
    ASSERT_TRUE(refused) << log.constData();

    localsocket::LocalServer player;
    ASSERT_TRUE(player.listenOn("LedScreenServer"));
    ASSERT_TRUE(waitUntil([&player] { return player.hasPendingConnections(); }, kLongWaitMs));
    QLocalSocket* link = player.nextPendingConnection();
    const bool got = waitUntil([link] { return link->bytesAvailable() >= PlayerLinkFrame::kSize; }, kLongWaitMs);
    log += quenmar->readAllStandardError();
    ASSERT_TRUE(got) << log.constData();
    EXPECT_EQ(static_cast<quint8>(link->read(PlayerLinkFrame::kSize).at(0)), 0xA0);
}

// Without a session folder, another user's "orvexa-<uid>" in /tmp used to make the
// program leave without a word: it now keeps its lock in a folder of its user's
// cache, and says why when no safe folder can be had at all.
TEST_F(QuenmarProgramTest, AnotherUsersSharedRuntimeFolderDoesNotKeepItFromStarting)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root for a mount namespace and a folder of another user";
    const QString lock = QStringLiteral("/tmp/home/.cache/orvexa-%1/QuenmarV5.lock").arg(::getuid());
    QProcess* quenmar = startWithSharedFolderTaken("true");
    ASSERT_TRUE(quenmar->waitForStarted(kLongWaitMs));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(seenBy(quenmar, lock)); }, kLongWaitMs))
        << quenmar->readAllStandardError().constData();
    EXPECT_EQ(quenmar->state(), QProcess::Running);

    QProcess* refused =
        startWithSharedFolderTaken("mkdir -m 700 .cache .cache/orvexa-$(id -u) && chown nobody .cache/orvexa-$(id -u)");
    QByteArray log;
    ASSERT_TRUE(waitUntil(
        [&] {
            log += refused->readAllStandardError();
            return log.contains("QuenmarV5 does not start: no safe runtime folder");
        },
        kLongWaitMs))
        << log.constData();
    EXPECT_TRUE(log.contains("orvexa-" + QByteArray::number(::getuid()) + " belongs to user nobody")) << log.constData();
}
