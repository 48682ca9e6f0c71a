#include "LockFile.h"

#include "RuntimeDirectory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ipc {

namespace {

int openLockFile(const std::string& key)
{
    if (!isSafeName(key))
        return -1;
    return ::open(LockFile::pathFor(key).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

bool takeLock(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

} // namespace

LockFile::LockFile(std::string key) : key_(std::move(key)) {}

LockFile::~LockFile()
{
    unlock();
}

bool LockFile::tryLock()
{
    if (fd_ >= 0)
        return true;
    const int fd = openLockFile(key_);
    if (fd < 0)
        return false;
    if (!takeLock(fd)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void LockFile::unlock()
{
    if (fd_ < 0)
        return;
    ::close(fd_); // closing drops the flock
    fd_ = -1;
}

bool LockFile::isHeld(const std::string& key)
{
    const int fd = openLockFile(key);
    if (fd < 0)
        return false;
    const bool held = !takeLock(fd);
    ::close(fd); // drops the probe's own lock, if it got one
    return held;
}

std::string LockFile::pathFor(const std::string& key)
{
    return runtimeDirectory() + key + ".lock";
}

} // namespace ipc
