#include "SharedMemory.h"

#include "OwnerCheck.h"
#include "RuntimeDirectory.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ipc {

namespace {

// Repeats a positioned read or write, given how much is done, until all bytes are,
// the object ends or the call fails; how many were done.
template <typename Transfer>
size_t transferAll(size_t bytes, Transfer transfer)
{
    size_t done = 0;
    while (done < bytes) {
        const ssize_t moved = transfer(done);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            break;
        done += static_cast<size_t>(moved);
    }
    return done;
}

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
    struct stat st {};
    std::string why;
    if (::fstat(fd, &st) != 0 || !isOwnPrivate(st, S_IFREG, 0600, "shared memory " + name, why)) {
        ::close(fd);
        return fail(why.empty() ? "cannot check shared memory " + name : why);
    }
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
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    data_ = nullptr;
    size_ = 0;
}

bool SharedMemory::intact() const
{
    struct stat st {};
    return fd_ >= 0 && ::fstat(fd_, &st) == 0 && st.st_size >= 0 && static_cast<size_t>(st.st_size) >= size_;
}

size_t SharedMemory::readAt(size_t offset, void* to, size_t bytes) const
{
    auto* into = static_cast<unsigned char*>(to);
    return transferAll(bytes, [&](size_t done) {
        return ::pread(fd_, into + done, bytes - done, static_cast<off_t>(offset + done));
    });
}

size_t SharedMemory::writeAt(size_t offset, const void* from, size_t bytes)
{
    const auto* out = static_cast<const unsigned char*>(from);
    return transferAll(bytes, [&](size_t done) {
        return ::pwrite(fd_, out + done, bytes - done, static_cast<off_t>(offset + done));
    });
}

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
    return true;
}

bool SharedMemory::fail(const std::string& what)
{
    error_ = what;
    return false;
}

} // namespace ipc
