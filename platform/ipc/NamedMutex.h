#pragma once

#include "SharedMemory.h"

#include <string>

namespace ipc {

// A robust process-shared mutex that other processes find by name. It lives in a
// small shared-memory object of its own. When a holder dies, the next locker gets
// the mutex (the data it guarded may be half-written), so a crashed peer never
// hangs the other side. Only a mutex of this user with mode 0600 is opened.
class NamedMutex {
public:
    NamedMutex() = default;
    ~NamedMutex() { close(); }

    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    // Creates the mutex unlocked; fails when the name exists.
    bool create(const std::string& name);
    // Opens a mutex its creator has finished setting up.
    bool open(const std::string& name);
    // Unlocks first when this object holds the lock: once unmapped, the kernel could
    // no longer hand a lock left behind at exit to the next locker.
    void close();
    static bool remove(const std::string& name, std::string* error = nullptr)
    {
        return SharedMemory::remove(name, error);
    }

    bool isOpen() const { return memory_.isOpen(); }
    // Waits as long as it takes; false only when the mutex is unusable (also when
    // another process cut its object short).
    bool lock();
    // Waits at most timeoutMs.
    bool tryLockFor(int timeoutMs);
    void unlock();
    // Why the last lock failed; empty when it only waited in vain.
    const std::string& errorString() const { return error_; }

private:
    struct Cell;
    Cell* cell() const;
    // Open, and not cut shorter than its mapping since; error says so when not.
    bool usable();
    bool acquired(int rc);

    SharedMemory memory_;
    bool held_ = false; // changes only while the mutex is held
    std::string error_;
};

} // namespace ipc
