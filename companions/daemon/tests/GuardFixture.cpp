/*
 * Runs a daemon and a player's socket in one process, so that a test talks to the daemon over a
 * real local socket. The runtime folder is redirected before the daemon starts, then the player
 * connects and the daemon's end of that connection is remembered. A send returns only when that
 * end has nothing left to read, so the frames it caused can be taken next.
 */
#include "GuardFixture.h"

#include "LocalSocketPath.h"
#include "TestApplication.h"
#include "WaitUntil.h"

#include <QApplication>

#include <sys/ioctl.h>

namespace {

int unreadBytes(const QLocalSocket& socket)
{
    // Counts what still waits in the kernel, which bytesAvailable() does not include. A failed
    // ioctl leaves it at 0.
    int count = 0;
    ::ioctl(static_cast<int>(socket.socketDescriptor()), FIONREAD, &count);
    return count;
}

} // namespace

void GuardFixture::SetUp()
{
    ensureApplication<QApplication>();
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(runtime_.isValid());
    previousRuntime_ = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    setup.playerPath = folderPath(QStringLiteral("Orvexa"));
    setup.startSettingsPath = folderPath(QStringLiteral("startcfg.kvsetting"));
}

void GuardFixture::TearDown()
{
    player.reset();
    guard.reset();
    qputenv("XDG_RUNTIME_DIR", previousRuntime_);
}

void GuardFixture::startGuard(QTime at, process::IProcessControl& processes)
{
    clock = std::make_unique<ManualGuardClock>(at);
    guard = std::make_unique<GuardProcess>(setup, *clock, processes);
    ASSERT_TRUE(guard->isListening());
}

void GuardFixture::connectPlayer()
{
    player = std::make_unique<QLocalSocket>();
    player->connectToServer(localsocket::localSocketPath(QStringLiteral("DaemonServer")));
    ASSERT_TRUE(player->waitForConnected(hangDeadlineMs()));
    // The previous client is ruled out, so that a second connection does not pass while the old
    // one is still current.
    ASSERT_TRUE(waitUntil([&] {
        QLocalSocket* client = guard->currentClient();
        return client && client != playerAtDaemon_ && client->state() == QLocalSocket::ConnectedState;
    }));
    playerAtDaemon_ = guard->currentClient();
}

void GuardFixture::send(const QByteArray& bytes)
{
    player->write(bytes);
    player->flush();
    ASSERT_TRUE(waitUntil([&] {
        return player->bytesToWrite() == 0 && playerAtDaemon_ && unreadBytes(*playerAtDaemon_) == 0
            && playerAtDaemon_->bytesAvailable() == 0;
    })) << "the daemon did not read what the player sent";
}

QVector<quint16> GuardFixture::takeFrames()
{
    while (unreadBytes(*player) > 0)
        player->waitForReadyRead(1000);
    const QByteArray bytes = player->readAll();
    EXPECT_EQ(bytes.size() % 128, 0);
    QVector<quint16> values;
    for (int offset = 0; offset + 128 <= bytes.size(); offset += 128) {
        const QByteArray frame = bytes.mid(offset, 128);
        EXPECT_EQ(frame.at(0), 0x10);
        EXPECT_EQ(frame.mid(3), QByteArray(125, '\0'));
        // The value is little-endian: the bytes 04 00 give 4.
        values.append(static_cast<quint16>(static_cast<quint8>(frame.at(1)) | (static_cast<quint8>(frame.at(2)) << 8)));
    }
    return values;
}
