#pragma once

#include <QByteArray>
#include <QString>

class QLocalSocket;

namespace localsocket {

enum class Connection { Made, Failed, OtherUsersServer };

// Connects socket, when it is not connected yet, to the named local socket and
// waits up to waitMs (blocking the caller); a connection found closed again right
// after is tried once more. A server of another user is dropped, and answered as
// such: what it says is the caller's to tell.
Connection connectToOwnServer(QLocalSocket& socket, const QString& name, int waitMs);

// connectToOwnServer, true when connected. A failure is logged with failureLine (not
// at all when it is null), a server of another user as such.
bool connectClient(QLocalSocket& socket, const QString& name, int waitMs, const char* failureLine);

// The log line for a server of another user.
void logOtherUsersServer(const QString& name);

// One write of the whole record, flushed; lost when the socket is not connected.
void sendRecord(QLocalSocket& socket, const QByteArray& record);

} // namespace localsocket
