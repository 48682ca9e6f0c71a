/*
 * Hands out picture buffers from a replaceable maker that a lock guards.
 */
#include "surface/FrameMemory.h"

#include <mutex>

namespace {

std::mutex makerLock;
FrameMemory::Maker maker;

} // namespace

void FrameMemory::setMaker(Maker made)
{
    std::lock_guard<std::mutex> guard(makerLock);
    maker = std::move(made);
}

QImage FrameMemory::make(const QSize& size, QImage::Format format)
{
    // The maker runs on a copy, outside the lock, so slow allocations never block each other here.
    Maker current;
    {
        std::lock_guard<std::mutex> guard(makerLock);
        current = maker;
    }
    return current ? current(size, format) : QImage(size, format);
}
