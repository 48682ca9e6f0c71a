#pragma once

#include <QByteArray>
#include <QString>

class QLocalSocket;

namespace localsocket {

// Connects socket, when it is not connected yet, to the named local socket and
// waits up to waitMs (blocking the caller); true when connected. A failure is
// logged with failureLine (not at all when it is null); a connection found closed
// again right after is tried once more. A server of another user is dropped like a failed connection.
bool connectClient(QLocalSocket& socket, const QString& name, int waitMs, const char* failureLine);

// One write of the whole record, flushed; lost when the socket is not connected.
void sendRecord(QLocalSocket& socket, const QByteArray& record);

} // namespace localsocket
