#include "SharedMemory.h"

#include "RuntimeDirectory.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ipc {

namespace {

std::string objectName(const std::string& name)
{
    return "/" + name;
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
    const int fd = ::shm_open(objectName(name).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return fail("cannot create shared memory " + name);
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0 || !map(fd, size)) {
        const bool failed = fail("cannot size or map shared memory " + name);
        ::close(fd);
        ::shm_unlink(objectName(name).c_str());
        return failed;
    }
    ::close(fd);
    return true;
}

bool SharedMemory::open(const std::string& name)
{
    close();
    if (!isSafeName(name))
        return fail("invalid shared memory name: " + name);
    const int fd = ::shm_open(objectName(name).c_str(), O_RDWR | O_CLOEXEC, 0);
    if (fd < 0)
        return fail("cannot open shared memory " + name);
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0 && st.st_size > 0 && map(fd, static_cast<size_t>(st.st_size));
    ::close(fd);
    return ok || fail("cannot map shared memory " + name);
}

void SharedMemory::close()
{
    if (data_)
        ::munmap(data_, size_);
    data_ = nullptr;
    size_ = 0;
}

bool SharedMemory::remove(const std::string& name)
{
    if (!isSafeName(name))
        return false;
    return ::shm_unlink(objectName(name).c_str()) == 0 || errno == ENOENT;
}

bool SharedMemory::map(int fd, size_t size)
{
    void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (p == MAP_FAILED)
        return false;
    data_ = static_cast<unsigned char*>(p);
    size_ = size;
    return true;
}

bool SharedMemory::fail(const std::string& what)
{
    error_ = what + ": " + std::strerror(errno);
    return false;
}

} // namespace ipc
