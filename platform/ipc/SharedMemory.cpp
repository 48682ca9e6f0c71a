/*
 * Maps named objects and copies in and out of them so that a cut by another process fails the copy
 * instead of ending this one. create and open first close what was mapped before, then hand their
 * descriptor to map, which keeps it only on success. readAt, readThrough and writeAt all pass
 * through copyGuarded, which checks the range, locks, sets the fault guard, runs the copy and then
 * looks whether the object held out. Access through data() has none of this protection.
 */
#include "SharedMemory.h"

#include "MappingFaultGuard.h"
#include "OwnerCheck.h"
#include "RuntimeDirectory.h"
#include "StreamingCopy.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ipc {

namespace {

// From a frame's worth of bytes up, past what the caches would keep anyway.
constexpr size_t kStreamedBytes = size_t(1) << 20;

} // namespace

SharedMemory::~SharedMemory()
{
    close();
}

bool SharedMemory::create(const std::string& name, size_t size)
{
    close();
    if (!isSafeName(name) || size == 0)
        return fail("invalid shared memory name or size: " + name);
    const int fd = ::shm_open(posixObjectName(name).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return fail("cannot create shared memory " + name + ": " + std::strerror(errno));
    // 0600 whatever the umask, which the readers require.
    if (::fchmod(fd, 0600) != 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0 || !map(fd, size, Access::ReadWrite)) {
        // The message is built first, since close and shm_unlink may change errno. map has not
        // kept the descriptor when it fails, so it is closed here, and the name is removed so that
        // a later create can succeed.
        const bool failed = fail("cannot size or map shared memory " + name + ": " + std::strerror(errno));
        ::close(fd);
        ::shm_unlink(posixObjectName(name).c_str());
        return failed;
    }
    return true;
}

bool SharedMemory::open(const std::string& name, Access access)
{
    close();
    if (!isSafeName(name))
        return fail("invalid shared memory name: " + name);
    const int flags = access == Access::ReadOnly ? O_RDONLY : O_RDWR;
    const int fd = ::shm_open(posixObjectName(name).c_str(), flags | O_CLOEXEC, 0);
    if (fd < 0) {
        // Another user's object is not even readable: say whose it is.
        const int openError = errno;
        std::string why;
        if (openError == EACCES
            && !isOwnPrivatePath(folder() + name, S_IFREG, 0600, "shared memory " + name, why))
            return fail(why);
        return fail("cannot open shared memory " + name + ": " + std::strerror(openError));
    }
    // Checking the descriptor rather than the path judges the very object that gets mapped, even
    // if the name changes hands meanwhile.
    struct stat st {};
    std::string why;
    if (::fstat(fd, &st) != 0 || !isOwnPrivate(st, S_IFREG, 0600, "shared memory " + name, why)) {
        ::close(fd);
        return fail(why.empty() ? "cannot check shared memory " + name : why);
    }
    // An object its creator has not sized yet has length 0 and is refused, as mmap takes no empty
    // range.
    if (st.st_size <= 0 || !map(fd, static_cast<size_t>(st.st_size), access)) {
        ::close(fd);
        return fail("cannot map shared memory " + name + ": " + std::strerror(errno));
    }
    return true;
}

void SharedMemory::close()
{
    if (data_)
        ::munmap(data_, size_);
    changes_.stop();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    data_ = nullptr;
    size_ = 0;
    lost_ = false;
}

bool SharedMemory::intact() const
{
    return !lost_ && reaches(size_);
}

bool SharedMemory::reaches(size_t end) const
{
    struct stat st {};
    return fd_ >= 0 && ::fstat(fd_, &st) == 0 && st.st_size >= 0 && static_cast<size_t>(st.st_size) >= end;
}

bool SharedMemory::readAt(size_t offset, void* to, size_t bytes) const
{
    return copyGuarded(offset, bytes, [&](const unsigned char* at, const MappingFaultGuard&) {
        std::memcpy(to, at, bytes);
    });
}

bool SharedMemory::readThrough(size_t offset, size_t bytes, const Reading& read) const
{
    return copyGuarded(offset, bytes, [&](const unsigned char* at, const MappingFaultGuard& guard) {
        read(at, [&guard] { return !guard.faulted(); });
    });
}

bool SharedMemory::writeAt(size_t offset, const void* from, size_t bytes)
{
    // The access test comes first: a store into a read-only mapping raises SIGSEGV, which the
    // SIGBUS guard does not catch.
    return access_ == Access::ReadWrite && copyGuarded(offset, bytes, [&](unsigned char* at, const MappingFaultGuard&) {
               // A large write, a frame, is for the reader: it would only push this
               // process's own data out of the caches.
               if (bytes >= kStreamedBytes)
                   streamingCopy(at, from, bytes);
               else
                   std::memcpy(at, from, bytes);
           });
}

// The final size check catches cuts that raise no fault. With 4096-byte pages, an object of 8192
// bytes cut to 5000 still has its second page, so reading 100 bytes at 6000 runs through, but 5000
// is short of 6100 and the copy fails.
template <typename Copy>
bool SharedMemory::copyGuarded(size_t offset, size_t bytes, Copy copy) const
{
    // Subtracting after the offset test cannot wrap, whereas offset + bytes could: with size 4096
    // and offset 4000, 96 bytes pass and 100 do not.
    if (!data_ || lost_ || offset > size_ || bytes > size_ - offset)
        return false;
    // The lock is released after the guard is gone and covers the remapping too. It is not
    // recursive, so a readThrough callback must not start another guarded copy on this object.
    std::lock_guard<std::mutex> alone(copying_);
    MappingFaultGuard guard(data_, size_);
    copy(data_ + offset, guard);
    if (guard.faulted()) {
        // Zero pages stand in for the object now: back to the object, for the copies
        // to come once it is whole again.
        const int protection = access_ == Access::ReadOnly ? PROT_READ : PROT_READ | PROT_WRITE;
        // MAP_FIXED keeps the address, so data_ stays valid. Mapping succeeds even while the
        // object is still short; touching a page past its end then faults again and fails that
        // copy.
        if (::mmap(data_, size_, protection, MAP_SHARED | MAP_FIXED, fd_, 0) == MAP_FAILED)
            lost_ = true;
        return false;
    }
    // Cut short within the last page it keeps, the object faults nowhere: the bytes
    // past its end went nowhere or came from nothing.
    return reaches(offset + bytes);
}

// Device and inode identify the object. The open fd_ keeps the mapped one alive after its name is
// removed, so a new object under that name cannot have the same inode.
bool SharedMemory::isNamed(const std::string& name) const
{
    struct stat mapped {};
    struct stat named {};
    return fd_ >= 0 && isSafeName(name) && ::fstat(fd_, &mapped) == 0 && ::stat((folder() + name).c_str(), &named) == 0
        && mapped.st_dev == named.st_dev && mapped.st_ino == named.st_ino;
}

bool SharedMemory::remove(const std::string& name, std::string* error)
{
    if (!isSafeName(name))
        return false;
    if (!isAbsentOrOwn(folder() + name, "shared memory " + name, error))
        return false;
    // ENOENT covers a name that was absent or that another process removed after the check.
    return ::shm_unlink(posixObjectName(name).c_str()) == 0 || errno == ENOENT;
}

std::string SharedMemory::folder()
{
    return "/dev/shm/";
}

bool SharedMemory::map(int fd, size_t size, Access access)
{
    const int protection = access == Access::ReadOnly ? PROT_READ : PROT_READ | PROT_WRITE;
    void* p = ::mmap(nullptr, size, protection, MAP_SHARED, fd, 0);
    if (p == MAP_FAILED)
        return false;
    fd_ = fd;
    data_ = static_cast<unsigned char*>(p);
    size_ = size;
    access_ = access;
    return true;
}

bool SharedMemory::fail(const std::string& what)
{
    error_ = what;
    return false;
}

} // namespace ipc
