#include "SendStall.h"

#include <poll.h>

#include <cerrno>
#include <thread>

bool SendStall::waitForRoom(int fd, int error)
{
    const Clock::duration left = std::chrono::milliseconds(kStallMs) - (Clock::now() - m_lastLeft);
    if (left <= Clock::duration::zero())
        return false;
    if (error != EAGAIN && error != EWOULDBLOCK) {
        // The device's queue is full and nothing signals when it drains: a frame
        // on a slow link takes about this long.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        return true;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1;
    pollfd writable = {fd, POLLOUT, 0};
    return poll(&writable, 1, static_cast<int>(ms)) >= 0 || errno == EINTR;
}

bool SendStall::endsTheRun(int error)
{
    return linkGone(error) || error == EBADF;
}

bool SendStall::linkGone(int error)
{
    return error == ENETDOWN || error == ENXIO || error == ENODEV;
}
