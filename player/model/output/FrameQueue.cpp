/*
 * Keeps spare records for a producer to fill and filled ones for a writer, all under one lock; a
 * record taken out belongs to the caller until it is put back.
 */
#include "output/FrameQueue.h"

#include "runtime/CThreadLockHandle.h"

#include <cstdlib>

void FrameQueue::putFree(FrameRecord* frame)
{
    // VideoOut::work gives back its spare even when takeFree had none, so null is ignored.
    if (!frame)
        return;
    CThreadLockHandle guard(&lock_, true);
    if (free_.size() <= MaxFree)
        free_.push_back(frame);
    else
        std::free(frame);
}

void FrameQueue::putReady(FrameRecord* frame)
{
    if (!frame)
        return;
    CThreadLockHandle guard(&lock_, true);
    ready_.push_back(frame);
}

FrameRecord* FrameQueue::takeReady()
{
    CThreadLockHandle guard(&lock_, true);
    if (ready_.empty())
        return nullptr;
    FrameRecord* frame = ready_.front();
    ready_.pop_front();
    return frame;
}

FrameRecord* FrameQueue::takeFree()
{
    CThreadLockHandle guard(&lock_, true);
    if (free_.empty())
        return nullptr;
    FrameRecord* frame = free_.back();
    free_.pop_back();
    return frame;
}

void FrameQueue::clear()
{
    CThreadLockHandle guard(&lock_, true);
    // A record taken out is in neither list and stays alive; those here are released with free, so
    // they must come from malloc.
    for (FrameRecord* frame : free_)
        std::free(frame);
    for (FrameRecord* frame : ready_)
        std::free(frame);
    free_.clear();
    ready_.clear();
}

size_t FrameQueue::freeCount()
{
    CThreadLockHandle guard(&lock_, true);
    return free_.size();
}

size_t FrameQueue::readyCount()
{
    CThreadLockHandle guard(&lock_, true);
    return ready_.size();
}
