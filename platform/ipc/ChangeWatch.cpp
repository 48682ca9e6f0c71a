#include "ChangeWatch.h"

#include <cerrno>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

namespace ipc {

ChangeWatch::~ChangeWatch()
{
    stop();
}

bool ChangeWatch::watch(int fd)
{
    stop();
    inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_ < 0)
        return false;
    // The descriptor's own file, whatever its name stands for now.
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (::inotify_add_watch(inotify_, path.c_str(), IN_MODIFY) >= 0)
        return true;
    stop();
    return false;
}

void ChangeWatch::stop()
{
    if (inotify_ >= 0)
        ::close(inotify_);
    inotify_ = -1;
}

bool ChangeWatch::changedSinceLastLook()
{
    if (inotify_ < 0)
        return true;
    // Every event is a change, an overflow of the queue too; read them all, so the
    // next look sees only what comes after this one.
    alignas(inotify_event) char events[4096];
    bool changed = false;
    for (;;) {
        const ssize_t got = ::read(inotify_, events, sizeof events);
        if (got > 0) {
            changed = true;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // EAGAIN: nothing more. Anything else: the watch cannot tell.
        return changed || !(got < 0 && errno == EAGAIN);
    }
}

} // namespace ipc
