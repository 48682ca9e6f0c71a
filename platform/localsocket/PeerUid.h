#pragma once

#include <QtGlobal>

namespace localsocket {

// The effective user id of the peer of a connected local socket, or -1 when the
// kernel does not tell it.
qint64 peerUid(qintptr socket);

// The process id of the peer of a connected local socket, as it was when the peer
// connected, or 0 when the kernel does not tell it.
qint64 peerPid(qintptr socket);

} // namespace localsocket
