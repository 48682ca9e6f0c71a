#pragma once

// A lock the tree's lists and surfaces share: lock, unlock, in that slot order.
class IThreadLock {
public:
    virtual ~IThreadLock() = default;
    virtual void lock() = 0;
    virtual void unlock() = 0;
};
