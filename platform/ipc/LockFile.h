#pragma once

#include <string>

namespace ipc {

// An exclusive flock on <runtime dir>/<key>.lock. Whoever holds it is "running";
// the kernel drops the lock when the holder dies, so a crash never blocks the next
// start. Locks are per open file, so two LockFile objects of one process exclude
// each other too.
class LockFile {
public:
    explicit LockFile(std::string key);
    ~LockFile();

    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Takes the lock without waiting; false when someone else holds it or the
    // key is not a safe name.
    bool tryLock();
    void unlock();
    bool isLocked() const { return fd_ >= 0; }

    // Whether anybody, this process included, holds the lock of key right now.
    static bool isHeld(const std::string& key);
    static std::string pathFor(const std::string& key);

private:
    std::string key_;
    int fd_ = -1;
};

} // namespace ipc
