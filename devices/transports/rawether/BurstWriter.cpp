#include "BurstWriter.h"

#include "SendStall.h"

#include <sys/socket.h>
#include <sys/time.h>

#include <cerrno>

int BurstWriter::send(int fd, mmsghdr* messages, int count, Wait wait, bool* linkGone)
{
    const int flags = wait == Wait::InKernel ? 0 : MSG_DONTWAIT;
    int sent = 0;
    int at = 0;
    SendStall stall;
    while (at < count) {
        const int took = sendmmsg(fd, messages + at, static_cast<unsigned>(count - at), flags);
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
        // Waited in the kernel, a send time-out ago: the stall says it is over.
        if (error == EAGAIN || error == EWOULDBLOCK || error == ENOBUFS) {
            if (!stall.waitForRoom(fd, error))
                break;
            continue;
        }
        if (linkGone && SendStall::linkGone(error))
            *linkGone = true;
        if (SendStall::endsTheRun(error))
            break;
        ++at; // this frame is refused (too long for the device, say): the others still go
    }
    return sent;
}

bool BurstWriter::boundWaits(int fd)
{
    const timeval stall = {SendStall::kStallMs / 1000, SendStall::kStallMs % 1000 * 1000};
    return setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &stall, sizeof stall) == 0;
}
