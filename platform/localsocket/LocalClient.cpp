/*
 * Connects a client socket to a named server and keeps the connection only when the server runs
 * under our own effective user id. connectClient() adds the logging to connectToOwnServer(), which
 * makes one attempt or two, and each attempt checks the user before it reports success.
 */
#include "LocalClient.h"

#include "LocalSocketPath.h"
#include "PeerUid.h"

#include <QDebug>
#include <QLocalSocket>

#include <unistd.h>

namespace localsocket {

namespace {

// A server of another user is no peer of ours, whatever the socket file lets in.
Connection connectOnce(QLocalSocket& socket, const QString& name, int waitMs)
{
    socket.connectToServer(localSocketPath(name), QIODevice::ReadWrite);
    if (!socket.waitForConnected(waitMs))
        return Connection::Failed;
    if (peerUid(socket.socketDescriptor()) == static_cast<qint64>(::geteuid()))
        return Connection::Made;
    // Drops the connection at once, so the caller is never left holding a socket to another user's
    // server.
    socket.abort();
    return Connection::OtherUsersServer;
}

} // namespace

Connection connectToOwnServer(QLocalSocket& socket, const QString& name, int waitMs)
{
    if (socket.state() == QLocalSocket::ConnectedState)
        return Connection::Made;
    const Connection first = connectOnce(socket, name, waitMs);
    // Only a connection that was made and is already closed again gets the second try; a failure
    // or another user's server is final.
    if (first != Connection::Made || socket.state() == QLocalSocket::ConnectedState)
        return first;
    return connectOnce(socket, name, waitMs);
}

bool connectClient(QLocalSocket& socket, const QString& name, int waitMs, const char* failureLine)
{
    const Connection connection = connectToOwnServer(socket, name, waitMs);
    if (connection == Connection::OtherUsersServer)
        logOtherUsersServer(name);
    if (connection != Connection::Made && failureLine)
        qWarning() << failureLine;
    return connection == Connection::Made;
}

void logOtherUsersServer(const QString& name)
{
    qWarning() << "Local server" << name << "belongs to another user";
}

void sendRecord(QLocalSocket& socket, const QByteArray& record)
{
    if (socket.state() != QLocalSocket::ConnectedState)
        return;
    // flush() passes the bytes on now, without waiting for the event loop.
    socket.write(record);
    socket.flush();
}

} // namespace localsocket
