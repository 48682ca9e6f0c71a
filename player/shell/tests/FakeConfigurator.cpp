// Stands in for the configuration program: holds its presence key, connects to
// the player's server, answers the version request with the version "fake 5.0"
// and working mode 0, and appends every record it receives, whole, to
// "QuenmarV5.records" in the runtime folder, where its pid goes too, to
// "QuenmarV5.pid" (written whole, then renamed into place): each test has a
// runtime folder of its own. It ends when the player closes the connection. With
// FAKE_CONFIGURATOR_UNDUMPABLE set it closes its /proc entries to its own user, as
// the kernel does for a configuration program given the packet-capture right.
#include "IpcFrameCodec.h"
#include "LocalSocketPath.h"
#include "LockFile.h"
#include "StandInFiles.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>

#include <sys/prctl.h>

namespace {

constexpr int kRecordSize = 128;
constexpr quint8 kVersionRequest = 0x22;
constexpr quint8 kVersionReply = 0xAA;

QByteArray versionReply()
{
    QByteArray reply = IpcFrame::blank(kVersionReply, kRecordSize);
    IpcFrame::putText(reply, 1, 40, QStringLiteral("fake 5.0"));
    return reply; // working mode 0 at byte 42
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("FAKE_CONFIGURATOR_UNDUMPABLE"))
        ::prctl(PR_SET_DUMPABLE, 0);
    QCoreApplication application(argc, argv);
    ipc::LockFile presence("QuenmarV5");
    if (!presence.tryLock())
        return 1;
    if (!StandInFiles::writePid("QuenmarV5"))
        return 1;

    QFile records(StandInFiles::base("QuenmarV5") + QStringLiteral(".records"));
    if (!records.open(QIODevice::WriteOnly | QIODevice::Append))
        return 1;
    QLocalSocket player;
    player.connectToServer(localsocket::localSocketPath(QStringLiteral("LedScreenServer")));
    if (!player.waitForConnected(hangDeadlineMs()))
        return 1;
    QObject::connect(&player, &QLocalSocket::readyRead, [&] {
        while (player.bytesAvailable() >= kRecordSize) {
            const QByteArray record = player.read(kRecordSize);
            records.write(record);
            records.flush();
            if (IpcFrame::byteAt(record, 0) == kVersionRequest) {
                player.write(versionReply());
                player.flush();
            }
        }
    });
    QObject::connect(&player, &QLocalSocket::disconnected, &application, &QCoreApplication::quit);
    return QCoreApplication::exec();
}
