#include "LocalClient.h"

#include "LocalSocketPath.h"
#include "PeerUid.h"

#include <QDebug>
#include <QLocalSocket>

#include <unistd.h>

namespace localsocket {

namespace {

// A server of another user is no peer of ours, whatever the socket file lets in.
bool connectOnce(QLocalSocket& socket, const QString& name, int waitMs)
{
    socket.connectToServer(localSocketPath(name), QIODevice::ReadWrite);
    if (!socket.waitForConnected(waitMs))
        return false;
    if (peerUid(socket.socketDescriptor()) == static_cast<qint64>(::geteuid()))
        return true;
    qWarning() << "Local server" << name << "belongs to another user";
    socket.abort();
    return false;
}

} // namespace

bool connectClient(QLocalSocket& socket, const QString& name, int waitMs, const char* failureLine)
{
    if (socket.state() == QLocalSocket::ConnectedState)
        return true;
    if (!connectOnce(socket, name, waitMs)) {
        if (failureLine)
            qWarning() << failureLine;
        return false;
    }
    return socket.state() == QLocalSocket::ConnectedState || connectOnce(socket, name, waitMs);
}

void sendRecord(QLocalSocket& socket, const QByteArray& record)
{
    if (socket.state() != QLocalSocket::ConnectedState)
        return;
    socket.write(record);
    socket.flush();
}

} // namespace localsocket
