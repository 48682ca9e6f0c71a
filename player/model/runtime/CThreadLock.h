#pragma once

#include "runtime/IThreadLock.h"

#include <mutex>

// Re-entrant: the thread that holds it may take it again and releases it as often,
// so a visitor may call back into the list it walks.
class CThreadLock final : public IThreadLock {
public:
    void lock() override { mutex_.lock(); }
    void unlock() override { mutex_.unlock(); }

private:
    std::recursive_mutex mutex_;
};
