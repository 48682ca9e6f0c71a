#include "BurstWriter.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Errors after which the rest of the run cannot leave either.
bool endsTheRun(int error)
{
    return error == ENETDOWN || error == ENXIO || error == ENODEV || error == EBADF;
}

// Waits, up to left, until the socket may take more frames; false when time is up.
bool waitForRoom(int fd, int error, Clock::duration left)
{
    if (left <= Clock::duration::zero())
        return false;
    if (error == ENOBUFS) {
        // The device's queue is full and nothing signals when it drains: a frame
        // on a slow link takes about this long.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        return true;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1;
    pollfd writable = {fd, POLLOUT, 0};
    return poll(&writable, 1, static_cast<int>(ms)) >= 0 || errno == EINTR;
}

} // namespace

int BurstWriter::send(int fd, mmsghdr* messages, int count)
{
    int sent = 0;
    int at = 0;
    Clock::time_point lastLeft = Clock::now();
    while (at < count) {
        const int took = sendmmsg(fd, messages + at, static_cast<unsigned>(count - at), MSG_DONTWAIT);
        if (took > 0) {
            sent += took;
            at += took;
            lastLeft = Clock::now();
            continue;
        }
        if (took == 0)
            break;
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error == EAGAIN || error == EWOULDBLOCK || error == ENOBUFS) {
            if (!waitForRoom(fd, error, std::chrono::milliseconds(kStallMs) - (Clock::now() - lastLeft)))
                break;
            continue;
        }
        if (endsTheRun(error))
            break;
        ++at; // this frame is refused (too long for the device, say): the others still go
    }
    return sent;
}
