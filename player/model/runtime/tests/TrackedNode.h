#pragma once

#include "runtime/LedBase.h"

#include <atomic>

// A tree object that counts its deletions, to check reference ownership.
class TrackedNode : public LedBase<TrackedNode> {
public:
    explicit TrackedNode(std::atomic<int>* deletions = nullptr, int id = 0) : id(id), deletions_(deletions) {}
    ~TrackedNode() override
    {
        if (deletions_)
            ++*deletions_;
    }
    const int id;

private:
    std::atomic<int>* deletions_;
};
