// Stands in for the prerequisite checker: holds its presence key, serves
// "ToolsCheckServer" and writes the first 4-byte record it receives, whole, to
// "KitInspector.records" in the runtime folder; its pid goes to "KitInspector.pid"
// there once it listens. It ends once it has the record, as a user closing the
// checker would.
#include "LinkRecords.h"
#include "LocalServer.h"
#include "LockFile.h"
#include "StandInFiles.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QSaveFile>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ipc::LockFile presence("KitInspector");
    if (!presence.tryLock())
        return 1;
    localsocket::LocalServer server;
    if (!server.listenOn(QStringLiteral("ToolsCheckServer")) || !StandInFiles::writePid("KitInspector"))
        return 1;

    QByteArray pending;
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        QLocalSocket* player = server.nextPendingConnection();
        QObject::connect(player, &QLocalSocket::readyRead, [&, player] {
            pending += player->readAll();
            if (pending.size() < LinkRecords::kCheckerSize)
                return;
            QSaveFile records(StandInFiles::base("KitInspector") + QStringLiteral(".records"));
            if (records.open(QIODevice::WriteOnly)) {
                records.write(pending.left(LinkRecords::kCheckerSize));
                records.commit();
            }
            QCoreApplication::quit();
        });
    });
    return QCoreApplication::exec();
}
