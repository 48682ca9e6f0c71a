/*
 * Holds a lock for a key as long as a descriptor stays open. tryLock() opens or creates the file,
 * locks it and stores the descriptor in fd_ only on success, so fd_ doubles as the locked flag.
 * unlock() closes it and leaves the file in place. isHeld() needs no object and asks through a
 * descriptor of its own.
 */
#include "LockFile.h"

#include "RuntimeDirectory.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace ipc {

namespace {

// The whole file, exclusively.
struct flock wholeFileLock()
{
    // Zeroed l_start and l_len reach to the end of the file whatever its size; the F_OFD commands
    // also need l_pid to be 0.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return lock;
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
    if (!isSafeName(key_)) {
        error_ = "invalid lock name: " + key_;
        return false;
    }
    const std::string path = pathFor(key_, &error_);
    if (path.empty())
        return false;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error_ = "cannot open lock file " + path + ": " + std::strerror(errno);
        return false;
    }
    struct flock lock = wholeFileLock();
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        // The message is built before the close below, which could change errno.
        error_ = errno == EAGAIN || errno == EACCES ? "lock " + key_ + " is held by another process"
                                                    : "cannot lock " + path + ": " + std::strerror(errno);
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
    ::close(fd_); // closing the last descriptor of the open file drops its lock
    fd_ = -1;
}

bool LockFile::isHeld(const std::string& key)
{
    if (!isSafeName(key))
        return false;
    const std::string path = pathFor(key);
    if (path.empty())
        return false;
    // No O_CREAT: a missing lock file is held by nobody.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock lock = wholeFileLock();
    // The call sets l_type to F_UNLCK when nothing conflicts; as a mere query it can ask about a
    // write lock on a read-only descriptor.
    const bool held = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

std::string LockFile::pathFor(const std::string& key, std::string* error)
{
    const std::string dir = runtimeDirectory(error);
    return dir.empty() ? std::string() : dir + key + ".lock";
}

} // namespace ipc
