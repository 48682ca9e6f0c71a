// Stands in for the watchdog daemon: holds its presence key, serves
// "DaemonServer", asks for a heartbeat (0x10 with 1) whenever it receives the
// start settings, and appends every record it receives, whole, to
// "OrvexaDeamonV5.records" in the runtime folder. Its pid goes to
// "OrvexaDeamonV5.pid" there once it listens. It ends when the player closes
// the connection.
#include "IpcFrameCodec.h"
#include "LocalServer.h"
#include "LockFile.h"
#include "StandInFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>

namespace {

constexpr int kShortRecord = 128;
constexpr int kSettingsRecord = 256;
constexpr quint8 kDaemonCommand = 0x10;
constexpr quint8 kStartSettings = 0x19;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ipc::LockFile presence("OrvexaDeamonV5");
    if (!presence.tryLock())
        return 1;
    localsocket::LocalServer server;
    if (!server.listenOn(QStringLiteral("DaemonServer")))
        return 1;
    QFile records(StandInFiles::base("OrvexaDeamonV5") + QStringLiteral(".records"));
    if (!records.open(QIODevice::WriteOnly | QIODevice::Append))
        return 1;
    if (!StandInFiles::writePid("OrvexaDeamonV5"))
        return 1;

    QByteArray pending;
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        QLocalSocket* player = server.nextPendingConnection();
        QObject::connect(player, &QLocalSocket::disconnected, &application, &QCoreApplication::quit);
        QObject::connect(player, &QLocalSocket::readyRead, [&, player] {
            pending += player->readAll();
            while (!pending.isEmpty()) {
                const bool settings = IpcFrame::byteAt(pending, 0) == kStartSettings;
                const int size = settings ? kSettingsRecord : kShortRecord;
                if (pending.size() < size)
                    return;
                records.write(pending.left(size));
                records.flush();
                pending.remove(0, size);
                if (settings) {
                    QByteArray heartbeat = IpcFrame::blank(kDaemonCommand, kShortRecord);
                    IpcFrame::putValue(heartbeat, 1, 1);
                    player->write(heartbeat);
                    player->flush();
                }
            }
        });
    });
    return QCoreApplication::exec();
}
