#pragma once

#include <QLocalServer>

namespace localsocket {

// A local server on localSocketPath(name) that only the same user can reach: the
// socket file allows only its owner, and every connecting peer whose user id
// (SO_PEERCRED) differs from ours is closed before it becomes a pending
// connection, so nextPendingConnection() and newConnection() see only our own
// user's peers. Lives on the thread that owns it, like QLocalServer.
class LocalServer : public QLocalServer {
    Q_OBJECT
public:
    explicit LocalServer(QObject* parent = nullptr);

    // Listens on the named socket. A socket file left behind by a server that no
    // longer answers is removed first; one that answers makes this fail.
    bool listenOn(const QString& name);

signals:
    // A peer of another user (or of unknown user, -1) was closed.
    void peerRefused(qint64 uid);

protected:
    void incomingConnection(quintptr socketDescriptor) override;
};

} // namespace localsocket
