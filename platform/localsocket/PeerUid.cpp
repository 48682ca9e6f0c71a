/*
 * Asks the kernel who is at the other end of a local socket. Both queries share one call and
 * differ in the field they take and in the value that stands for failure.
 */
#include "PeerUid.h"

#include <sys/socket.h>

namespace localsocket {

namespace {

bool peerCredentials(qintptr socket, ucred& credentials)
{
    socklen_t length = sizeof credentials;
    return ::getsockopt(static_cast<int>(socket), SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0;
}

} // namespace

qint64 peerUid(qintptr socket)
{
    ucred credentials{};
    return peerCredentials(socket, credentials) ? qint64(credentials.uid) : -1;
}

qint64 peerPid(qintptr socket)
{
    ucred credentials{};
    return peerCredentials(socket, credentials) ? qint64(credentials.pid) : 0;
}

} // namespace localsocket
