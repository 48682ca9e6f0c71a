#pragma once

#include "IWorkEvent.h"

#include <atomic>
#include <cstdint>

// Reference-counted base of every runtime object of the tree. The count starts at 0;
// whoever drops it back to 0 destroys the object. Counts change on the engine
// thread and on the GUI thread, hence atomic.
//
// Unless a class says otherwise, start takes one reference and returns 0, work
// returns 0 and stop drops the reference start took.
template <typename T>
class LedBase : public IWorkEvent {
public:
    int32_t addRef() { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }

    int32_t release()
    {
        const int32_t left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0)
            delete static_cast<T*>(this);
        return left;
    }

    int32_t refCount() const { return refs_.load(std::memory_order_relaxed); }

    int start() override
    {
        addRef();
        return 0;
    }
    int work() override { return 0; }
    bool onEvent(int, void*) override { return false; }
    void stop() override { release(); }

protected:
    LedBase() = default;
    ~LedBase() override = default;

private:
    std::atomic<int32_t> refs_{0};
};
