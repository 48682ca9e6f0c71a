/*
 * Runs LocalServer on real sockets: where it listens, which names and leftover files it accepts,
 * whom it lets in, and how a RecordReader on the accepted socket delivers what a client writes.
 * The fixture points XDG_RUNTIME_DIR at a new folder before each of its tests, so that socket
 * names resolve there. Client and server mostly share one thread, so a connected client does not
 * yet mean a pending connection, and the tests wait for the server's side.
 */
#include "ForeignPeer.h"
#include "LocalServer.h"
#include "LocalSocketPath.h"
#include "RecordReader.h"
#include "RuntimeDirectory.h"
#include "TemporaryRuntimeDir.h"
#include "TestApplication.h"
#include "WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using localsocket::LocalServer;
using localsocket::localSocketPath;
using localsocket::RecordReader;

namespace {

// The test that uses this id runs as root only, so it is sure to differ from the server's.
constexpr uid_t kNobody = 65534;

// Each test gets its own runtime folder, as a fresh login would.
class LocalServerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(runtime_.isValid());
        previous_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    }

    void TearDown() override { qputenv("XDG_RUNTIME_DIR", previous_); }

    // Destroyed after TearDown(), and the folder goes with it, including socket files still
    // inside.
    QTemporaryDir runtime_;
    QByteArray previous_;
};

// Binds a socket file and closes it without removing it, as a crashed server leaves it.
void leaveStaleSocket(const QString& path)
{
    // Raw calls, because a QLocalServer removes its socket file when it closes and would leave
    // nothing stale.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    // The address starts zeroed and the copy stops one byte short of the field, so the path stays
    // zero-terminated.
    std::strncpy(address.sun_path, encoded.constData(), sizeof address.sun_path - 1);
    // No listen() follows, so a later connect to this file is refused, which is how listenOn()
    // tells that it is stale.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(path));
}

TEST_F(LocalServerFixture, ListensInTheRuntimeFolderWithUserOnlyAccess)
{
    LocalServer server;
    ASSERT_TRUE(server.listenOn(QStringLiteral("DaemonServer")));
    const QString path = runtime_.filePath(QStringLiteral("DaemonServer"));
    EXPECT_EQ(localSocketPath(QStringLiteral("DaemonServer")), path);
    EXPECT_EQ(server.fullServerName(), path);
    const QFileInfo info(path);
    ASSERT_TRUE(info.exists());
    // Only the bits of group and others matter here. Connecting to a socket file takes write
    // permission on it, so without them the file mode already keeps other users out.
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther), 0);

    QLocalSocket client;
    client.connectToServer(localSocketPath(QStringLiteral("DaemonServer")));
    ASSERT_TRUE(client.waitForConnected(hangDeadlineMs()));
    // The kernel completes the client's connect from the listen backlog; the server object learns
    // of it only when events are processed.
    ASSERT_TRUE(waitUntil([&] { return server.hasPendingConnections(); }));
    EXPECT_NE(server.nextPendingConnection(), nullptr);
}

TEST_F(LocalServerFixture, ReplacesAStaleSocketButNeverALiveServer)
{
    leaveStaleSocket(runtime_.filePath(QStringLiteral("Stale")));
    LocalServer first;
    ASSERT_TRUE(first.listenOn(QStringLiteral("Stale")));

    LocalServer second;
    // The probe inside listenOn() is answered by the backlog of the first server, so it succeeds
    // although that server's events are not being handled meanwhile.
    EXPECT_FALSE(second.listenOn(QStringLiteral("Stale")));
    QLocalSocket client;
    client.connectToServer(localSocketPath(QStringLiteral("Stale")));
    EXPECT_TRUE(client.waitForConnected(hangDeadlineMs())) << "the first server still owns the name";
}

TEST_F(LocalServerFixture, RefusesNamesThatAreNoPlainFileName)
{
    // A leading dot is refused as well, although .hidden would be a valid file name.
    for (const char* name : {"", "../DaemonServer", "a/b", ".hidden"}) {
        LocalServer server;
        EXPECT_FALSE(server.listenOn(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(localSocketPath(QString::fromLatin1(name)).isEmpty()) << name;
    }
}

// A socket's path must fit sun_path: a runtime folder too long for one (a long home
// holding the cache's folder, a long session folder) used to leave every server
// without its socket and without a word. Such a folder gives way to a shorter one,
// where the server listens and is reached; names too long for any folder are refused.
TEST(LocalServer, ARuntimeFolderTooLongForASocketGivesWayToAShorterOne)
{
    ensureApplication();
    TemporaryRuntimeDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString base = runtime.filePath(QString());
    // Fills the path up to 100 characters: after a base of 30, 70 letters follow. On Linux
    // sun_path holds 108 bytes, so a slash, "Reached", a process id and the final zero no longer
    // fit behind it.
    const QString longFolder = runtime.filePath(QString(100 - base.size(), QLatin1Char('d')));
    ASSERT_TRUE(QDir().mkdir(longFolder));
    qputenv("XDG_RUNTIME_DIR", longFolder.toLocal8Bit());
    // The folder that is used instead is not picked by this test, so the process id keeps runs
    // side by side from sharing a socket.
    const QString name = QStringLiteral("Reached%1").arg(::getpid());
    LocalServer server;
    ASSERT_TRUE(server.listenOn(name));
    const QString path = localSocketPath(name);
    EXPECT_EQ(server.fullServerName(), path);
    EXPECT_FALSE(path.startsWith(longFolder)) << path.toStdString();
    QLocalSocket client;
    client.connectToServer(path);
    EXPECT_TRUE(client.waitForConnected(hangDeadlineMs())) << client.errorString().toStdString();

    // One character over the limit and otherwise a plain name, so its length alone is the reason
    // for refusal.
    const QString tooLong(int(ipc::kMostSocketNameLength) + 1, QLatin1Char('n'));
    EXPECT_TRUE(localSocketPath(tooLong).isEmpty());
    EXPECT_FALSE(LocalServer().listenOn(tooLong));
}

TEST_F(LocalServerFixture, ClosesPeersOfAnotherUserEvenWhenTheFileLetsThemIn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    LocalServer server;
    ASSERT_TRUE(server.listenOn(QStringLiteral("DaemonServer")));
    // Open the way on purpose: the user check must hold without the file modes.
    QFile::setPermissions(runtime_.path(), QFileDevice::Permissions(0x7755));
    // In Qt's flags the four hex digits are owner, user, group and other, so 0x7777 gives everyone
    // access. The peer needs both steps: passage through the folder and write access to the
    // socket.
    QFile::setPermissions(server.fullServerName(), QFileDevice::Permissions(0x7777));
    // Must be in place before the peer connects, or the signal could be missed.
    QSignalSpy refused(&server, &LocalServer::peerRefused);

    const pid_t child = ForeignPeer::connectAs(kNobody, server.fullServerName(), "!");
    ASSERT_GT(child, 0);
    ASSERT_TRUE(waitUntil([&] { return !refused.isEmpty(); }));
    EXPECT_EQ(refused.front().front().toLongLong(), kNobody);
    // The refusal returns before Qt's own incomingConnection(), so nothing may have been queued.
    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_EQ(ForeignPeer::outcome(child), ForeignPeer::kClosed) << "the peer saw its connection closed";
}

TEST_F(LocalServerFixture, RecordReaderHandsOverWholeRecordsFromTheSocket)
{
    LocalServer server;
    ASSERT_TRUE(server.listenOn(QStringLiteral("Records")));
    QLocalSocket client;
    client.connectToServer(server.fullServerName());
    ASSERT_TRUE(client.waitForConnected(hangDeadlineMs()));
    ASSERT_TRUE(waitUntil([&] { return server.hasPendingConnections(); }));
    QLocalSocket* peer = server.nextPendingConnection();
    // The reader makes itself a child of peer, so it is not deleted here.
    auto* reader = new RecordReader(peer, {{0x10, 4}, {0x19, 8}});
    QSignalSpy records(reader, &RecordReader::recordReceived);
    QSignalSpy dropped(reader, &RecordReader::bytesDropped);

    // A whole 4-byte record and the first five bytes of an 8-byte one: just one record may come
    // out so far.
    client.write(QByteArray::fromHex("10000000" "1901020304"));
    client.flush();
    ASSERT_TRUE(waitUntil([&] { return records.size() == 1; }));
    // The first three bytes complete the waiting record. 7f has no size in the table, so it and
    // the two bytes after it are dropped, which makes the count 3.
    client.write(QByteArray::fromHex("050607" "7f0000"));
    client.flush();
    ASSERT_TRUE(waitUntil([&] { return records.size() == 2 && dropped.size() == 1; }));
    EXPECT_EQ(records[1][0].toByteArray(), QByteArray::fromHex("1901020304050607"));
    EXPECT_EQ(dropped[0][0].toInt(), 0x7f);
    EXPECT_EQ(dropped[0][1].toInt(), 3);
}

} // namespace
