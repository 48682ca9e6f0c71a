#pragma once

#include "runtime/IThreadLock.h"

// Scoped guard: releases every hold it still counts when it goes, so an exception
// thrown inside a visitor leaves the list unlocked.
class CThreadLockHandle {
public:
    CThreadLockHandle(IThreadLock* lock, bool lockNow) : lock_(lock)
    {
        if (lockNow)
            this->lock();
    }
    ~CThreadLockHandle()
    {
        while (holds_ > 0)
            unlock();
    }
    CThreadLockHandle(const CThreadLockHandle&) = delete;
    CThreadLockHandle& operator=(const CThreadLockHandle&) = delete;

    void lock()
    {
        lock_->lock();
        ++holds_;
    }
    void unlock()
    {
        if (holds_ > 0) {
            --holds_;
            lock_->unlock();
        }
    }

private:
    IThreadLock* lock_;
    int holds_ = 0;
};
