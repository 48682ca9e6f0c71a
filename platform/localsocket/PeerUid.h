#pragma once

#include <QtGlobal>

namespace localsocket {

// The effective user id of the peer of a connected local socket, or -1 when the
// kernel does not tell it.
qint64 peerUid(qintptr socket);

} // namespace localsocket
