#pragma once

#include <string>

namespace ipc {

// An exclusive open-file-description lock (F_OFD_SETLK) on <runtime dir>/<key>.lock.
// Whoever holds it is "running"; the kernel drops the lock when the holder dies,
// so a crash never blocks the next start. Locks belong to the open file, so two
// LockFile objects of one process exclude each other too.
//
// Asking whether the lock is held (F_OFD_GETLK) never takes it, so a check can
// never make the holder's own start fail. Lock files are opened without following
// a symbolic link: a link planted there cannot make us create or lock a file elsewhere.
class LockFile {
public:
    explicit LockFile(std::string key);
    ~LockFile();

    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Takes the lock without waiting; false when someone else holds it, the key is
    // not a safe name or the lock file cannot be had (errorString says which).
    bool tryLock();
    void unlock();
    bool isLocked() const { return fd_ >= 0; }
    const std::string& key() const { return key_; }
    const std::string& errorString() const { return error_; }

    // Whether anybody, this process included, holds the lock of key right now.
    static bool isHeld(const std::string& key);
    // Empty when there is no safe runtime folder (error, when given, says why).
    static std::string pathFor(const std::string& key, std::string* error = nullptr);

private:
    std::string key_;
    int fd_ = -1;
    std::string error_;
};

} // namespace ipc
