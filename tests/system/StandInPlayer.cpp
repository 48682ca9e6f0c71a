// A stand-in for a player the user runs beside the test suite: it holds the
// presence locks and listens on the local sockets named on its command line, in the
// runtime folder of its environment, says "ready" on standard output, then writes
// a line for every peer that connects ("connection <socket>") and every lock or
// socket it finds gone (checked on each line of standard input, "gone <name>").
// It ends when its standard input closes.
#include "LocalServer.h"
#include "LockFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSocketNotifier>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<std::unique_ptr<ipc::LockFile>> locks;
    std::vector<std::unique_ptr<localsocket::LocalServer>> servers;
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        const QString& name = arguments[i + 1];
        if (arguments[i] == QLatin1String("--lock")) {
            locks.push_back(std::make_unique<ipc::LockFile>(name.toStdString()));
            if (!locks.back()->tryLock()) {
                say(QStringLiteral("cannot lock %1: %2").arg(name, QString::fromStdString(locks.back()->errorString())));
                return 1;
            }
        } else if (arguments[i] == QLatin1String("--socket")) {
            servers.push_back(std::make_unique<localsocket::LocalServer>());
            localsocket::LocalServer* server = servers.back().get();
            if (!server->listenOn(name)) {
                say(QStringLiteral("cannot listen on %1: %2").arg(name, server->errorString()));
                return 1;
            }
            QObject::connect(server, &QLocalServer::newConnection, [server, name] {
                while (QLocalSocket* peer = server->nextPendingConnection()) {
                    say(QStringLiteral("connection ") + name);
                    peer->deleteLater();
                }
            });
        }
    }
    // Each line asks whether the locks and sockets are still there; the end of the input ends it.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            QCoreApplication::quit();
            return;
        }
        for (const auto& lock : locks)
            if (!QFileInfo::exists(QString::fromStdString(ipc::LockFile::pathFor(lock->key()))))
                say(QStringLiteral("gone ") + QString::fromStdString(lock->key()));
        for (const auto& server : servers)
            if (!QFileInfo::exists(server->fullServerName()))
                say(QStringLiteral("gone ") + server->serverName());
        say(QStringLiteral("checked"));
    });
    say(QStringLiteral("ready"));
    return app.exec();
}
