#include "PeerUid.h"

#include <sys/socket.h>

namespace localsocket {

qint64 peerUid(qintptr socket)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(static_cast<int>(socket), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return -1;
    return credentials.uid;
}

} // namespace localsocket
