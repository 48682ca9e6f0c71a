#pragma once

#include "ChangeWatch.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>

namespace ipc {

// A named POSIX shared-memory object (/dev/shm/<name>), mapped read-write, or
// read-only by a reader that must never write into the owner's object. The
// mapping lives until close or destruction; the name lives until remove.
//
// Only objects of this user with mode 0600 are opened: any local user can make
// an object under a name we use. The object stays open while mapped: touching a
// page of the mapping past the object's end ends the process with SIGBUS, so a
// side that must survive a process cutting the object short meanwhile copies out
// of and into it with readAt and writeAt, which catch that fault: the copy fails,
// and the next one reaches the object again.
class SharedMemory {
public:
    enum class Access { ReadWrite, ReadOnly };

    SharedMemory() = default;
    ~SharedMemory();

    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;

    // Creates the object with user-only access and maps it; it starts zero-filled.
    // Fails when the name already exists.
    bool create(const std::string& name, size_t size);
    // Maps an existing object of this user at its real size. A read-only mapping's
    // data must not be written: the pages are mapped without write access.
    bool open(const std::string& name, Access access = Access::ReadWrite);
    // Unmaps; the object itself stays until removed.
    void close();

    // Whether the object is still as large as the mapping, and the mapping its own.
    bool intact() const;
    // Copies bytes from the object at offset into to, through the mapping but never
    // a fault: true when the object held them all, to the end of the copy.
    bool readAt(size_t offset, void* to, size_t bytes) const;
    // Runs read on the mapped bytes at offset, guarded as readAt is, for a reader
    // that takes them from where they lie instead of copying them out first. read
    // is handed a test of whether they are still the object's: once a cut made the
    // mapping fault, zeros stand in their place. True when the object held them
    // throughout.
    using Reading = std::function<void(const unsigned char* at, const std::function<bool()>& whole)>;
    bool readThrough(size_t offset, size_t bytes, const Reading& read) const;
    // Copies bytes from from into the object at offset, through a writable mapping
    // but never a fault: true when they all went into the object.
    bool writeAt(size_t offset, const void* from, size_t bytes);
    // From now on until close, changedSinceLastLook tells whether a process cut,
    // grew or wrote the object by a system call; a cut grown back to the mapping's
    // size shows nowhere else. False when the system gives no watch: every look
    // then says changed.
    bool watchChanges() { return changes_.watch(fd_); }
    bool changedSinceLastLook() { return changes_.changedSinceLastLook(); }
    // Whether name still stands for the mapped object, not removed nor made anew.
    bool isNamed(const std::string& name) const;

    // Removes the name; mappings that exist stay valid. True also when there was
    // none; false, with error set when given, for an object of another user.
    static bool remove(const std::string& name, std::string* error = nullptr);
    // Where the system keeps the objects, for checks by path ("/dev/shm/").
    static std::string folder();

    bool isOpen() const { return data_ != nullptr; }
    unsigned char* data() const { return data_; }
    size_t size() const { return size_; }
    const std::string& errorString() const { return error_; }

private:
    bool map(int fd, size_t size, Access access);
    bool fail(const std::string& what);
    // Runs copy on the mapped bytes at offset and the guard, guarded; whether the
    // object held them throughout.
    template <typename Copy>
    bool copyGuarded(size_t offset, size_t bytes, Copy copy) const;
    // Whether the object reaches end now.
    bool reaches(size_t end) const;

    int fd_ = -1;
    unsigned char* data_ = nullptr;
    size_t size_ = 0;
    Access access_ = Access::ReadWrite;
    // One guarded copy at a time: a fault replaces the mapping for every thread.
    mutable std::mutex copying_;
    // A fault put zero pages in place of the mapping, and the object could not be mapped again.
    mutable std::atomic<bool> lost_{false};
    ChangeWatch changes_;
    std::string error_;
};

} // namespace ipc
