#pragma once

#include <cstddef>

// The heap allocations (malloc, calloc, realloc: operator new, Qt and xcb all use
// them) that the calling thread makes while the counter lives. A test that links
// the AllocationCounter library counts its whole process's allocations this way,
// under a sanitizer through the sanitizer's allocator hooks. One counter per
// thread at a time.
class AllocationCounter {
public:
    AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    long count() const;
    // The largest one in bytes.
    std::size_t largest() const;

private:
    long start_;
};
