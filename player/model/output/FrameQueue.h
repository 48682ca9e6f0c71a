#pragma once

#include "runtime/CThreadLock.h"
#include "surface/FrameRecord.h"

#include <deque>

// The frames between a surface and a data output: ready frames wait to be written
// in order, written frames wait on the free list to be filled again. Every
// operation takes the queue's lock, so the producer and the writer may be on
// different threads.
class FrameQueue {
public:
    // More free frames than this are freed instead of kept.
    static constexpr size_t MaxFree = 128;

    FrameQueue() = default;
    ~FrameQueue() { clear(); }

    FrameQueue(const FrameQueue&) = delete;
    FrameQueue& operator=(const FrameQueue&) = delete;

    void putFree(FrameRecord* frame);
    void putReady(FrameRecord* frame);
    // The oldest ready frame, or null.
    FrameRecord* takeReady();
    // The free frame put back last, or null.
    FrameRecord* takeFree();
    // Frees every frame of both lists.
    void clear();

    size_t freeCount();
    size_t readyCount();

private:
    CThreadLock lock_;
    std::deque<FrameRecord*> free_;
    std::deque<FrameRecord*> ready_;
};
