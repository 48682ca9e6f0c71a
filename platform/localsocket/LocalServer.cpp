/*
 * Binds a server to its per-user socket path and filters the peers that connect. listenOn() first
 * clears a socket file nobody answers on; after that each new descriptor reaches
 * incomingConnection(), which closes it or hands it to Qt as a pending connection.
 */
#include "LocalServer.h"

#include "LocalSocketPath.h"
#include "PeerUid.h"

#include <QFile>
#include <QLocalSocket>
#include <QLoggingCategory>

#include <sys/socket.h>
#include <unistd.h>

namespace localsocket {

namespace {

Q_LOGGING_CATEGORY(lcLocalServer, "orvexa.localsocket")

constexpr int kStaleProbeMs = 1000;

bool answers(const QString& path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    const bool connected = probe.waitForConnected(kStaleProbeMs);
    probe.abort();
    return connected;
}

} // namespace

LocalServer::LocalServer(QObject* parent) : QLocalServer(parent)
{
    // Applied by Qt while it binds, so it must be set before listen().
    setSocketOptions(QLocalServer::UserAccessOption);
}

bool LocalServer::listenOn(const QString& name)
{
    const QString path = localSocketPath(name);
    if (path.isEmpty())
        return false;
    if (QFile::exists(path)) {
        if (answers(path))
            return false;
        QLocalServer::removeServer(path);
    }
    return listen(path);
}

void LocalServer::incomingConnection(quintptr socketDescriptor)
{
    const int socket = static_cast<int>(socketDescriptor);
    const qint64 uid = peerUid(socket);
    // An unknown user comes as -1, which no user id widened to 64 bits can equal, so it is refused
    // as well.
    if (uid != static_cast<qint64>(::geteuid())) {
        qCWarning(lcLocalServer) << "Refused a peer of user" << uid << "on" << fullServerName();
        ::close(socket);
        emit peerRefused(uid);
        return;
    }
    QLocalServer::incomingConnection(socketDescriptor);
}

} // namespace localsocket

#include "moc_LocalServer.cpp"
