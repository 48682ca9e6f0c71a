#include "BurstWriter.h"

#include "SendStall.h"

#include <sys/socket.h>

#include <cerrno>

int BurstWriter::send(int fd, mmsghdr* messages, int count)
{
    int sent = 0;
    int at = 0;
    SendStall stall;
    while (at < count) {
        const int took = sendmmsg(fd, messages + at, static_cast<unsigned>(count - at), MSG_DONTWAIT);
        if (took > 0) {
            sent += took;
            at += took;
            stall.progressed();
            continue;
        }
        if (took == 0)
            break;
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error == EAGAIN || error == EWOULDBLOCK || error == ENOBUFS) {
            if (!stall.waitForRoom(fd, error))
                break;
            continue;
        }
        if (SendStall::endsTheRun(error))
            break;
        ++at; // this frame is refused (too long for the device, say): the others still go
    }
    return sent;
}
