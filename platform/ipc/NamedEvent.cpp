#include "NamedEvent.h"

#include "MonotonicDeadline.h"
#include "OwnerCheck.h"
#include "RuntimeDirectory.h"
#include "SharedMemory.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace ipc {

namespace {

// Where the C library keeps a named semaphore.
std::string semaphorePath(const std::string& name)
{
    return SharedMemory::folder() + "sem." + name;
}

} // namespace

NamedEvent::~NamedEvent()
{
    close();
}

bool NamedEvent::create(const std::string& name)
{
    if (!openWith(name, O_CREAT | O_EXCL))
        return false;
    // 0600 whatever the umask, which the readers require.
    if (::chmod(semaphorePath(name).c_str(), 0600) == 0)
        return true;
    error_ = "cannot set the access of event " + name + ": " + std::strerror(errno);
    close();
    remove(name);
    return false;
}

bool NamedEvent::open(const std::string& name)
{
    close();
    // Checked by path before opening: once found ours, nobody else can replace it
    // in the sticky folder.
    if (isSafeName(name) && !isOwnPrivatePath(semaphorePath(name), S_IFREG, 0600, "event " + name, error_))
        return false;
    return openWith(name, 0);
}

void NamedEvent::close()
{
    if (sem_)
        ::sem_close(sem_);
    sem_ = nullptr;
}

bool NamedEvent::remove(const std::string& name, std::string* error)
{
    if (!isSafeName(name))
        return false;
    if (!isAbsentOrOwn(semaphorePath(name), "event " + name, error))
        return false;
    return ::sem_unlink(posixObjectName(name).c_str()) == 0 || errno == ENOENT;
}

void NamedEvent::set()
{
    if (!sem_)
        return;
    // One setter per event, so nothing posts between the look and the post.
    int value = 0;
    if (::sem_getvalue(sem_, &value) == 0 && value <= 0)
        ::sem_post(sem_);
}

bool NamedEvent::wait(int timeoutMs)
{
    if (!sem_)
        return false;
    const timespec until = monotonicDeadline(timeoutMs);
    int rc;
    do
        rc = ::sem_clockwait(sem_, CLOCK_MONOTONIC, &until);
    while (rc != 0 && errno == EINTR);
    return rc == 0;
}

bool NamedEvent::openWith(const std::string& name, int flags)
{
    close();
    if (!isSafeName(name)) {
        error_ = "invalid event name: " + name;
        return false;
    }
    sem_t* sem = ::sem_open(posixObjectName(name).c_str(), flags, 0600, 0);
    if (sem == SEM_FAILED) {
        error_ = "cannot open event " + name + ": " + std::strerror(errno);
        return false;
    }
    sem_ = sem;
    return true;
}

} // namespace ipc
