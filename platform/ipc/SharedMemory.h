#pragma once

#include <cstddef>
#include <string>

namespace ipc {

// A named POSIX shared-memory object (/dev/shm/<name>) mapped read-write. The
// mapping lives until close or destruction; the name lives until remove.
class SharedMemory {
public:
    SharedMemory() = default;
    ~SharedMemory();

    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;

    // Creates the object with user-only access and maps it; it starts zero-filled.
    // Fails when the name already exists.
    bool create(const std::string& name, size_t size);
    // Maps an existing object at its real size.
    bool open(const std::string& name);
    // Unmaps; the object itself stays until removed.
    void close();

    // Removes the name; mappings that exist stay valid. True also when there was none.
    static bool remove(const std::string& name);

    bool isOpen() const { return data_ != nullptr; }
    unsigned char* data() const { return data_; }
    size_t size() const { return size_; }
    const std::string& errorString() const { return error_; }

private:
    bool map(int fd, size_t size);
    bool fail(const std::string& what);

    unsigned char* data_ = nullptr;
    size_t size_ = 0;
    std::string error_;
};

} // namespace ipc
