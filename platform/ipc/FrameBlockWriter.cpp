#include "FrameBlockWriter.h"

#include "RuntimeDirectory.h"

#include <algorithm>
#include <cstring>

namespace ipc {

namespace {

void writeName(unsigned char* field, const std::string& text)
{
    std::memset(field, 0, FrameBlockLayout::NameFieldSize);
    std::memcpy(field, text.data(), text.size());
}

} // namespace

FrameBlockWriter::FrameBlockWriter(std::string name) : name_(std::move(name)), writerLock_(name_) {}

FrameBlockWriter::~FrameBlockWriter()
{
    close();
}

bool FrameBlockWriter::open(size_t frameBytes)
{
    if (isOpen()) {
        if (blockSize() == FrameBlockLayout::blockSize(frameBytes))
            return true;
        close();
    }
    if (!isSafeName(name_) || name_.size() > FrameBlockLayout::MaxNameLength)
        return fail("invalid frame block name: " + name_);
    if (frameBytes == 0)
        return fail("empty frame size for " + name_);
    if (!writerLock_.tryLock())
        return fail("frame block " + name_ + ": " + writerLock_.errorString());
    if (create(frameBytes))
        return true;
    close();
    return false;
}

bool FrameBlockWriter::create(size_t frameBytes)
{
    if (!removeStaleNames())
        return false;
    if (!mutex_.create(mutexName()))
        return fail(mutex_.errorString());
    if (!event_.create(eventName()))
        return fail(event_.errorString());
    if (!memory_.create(name_, FrameBlockLayout::blockSize(frameBytes)))
        return fail(memory_.errorString());
    holdsFrame_ = false;
    writeHeader();
    return true;
}

void FrameBlockWriter::writeHeader()
{
    unsigned char* block = memory_.data();
    FrameBlockLayout::storeInt(block, FrameBlockLayout::IntervalOffset, FrameBlockLayout::DefaultInterval);
    writeName(block + FrameBlockLayout::EventNameOffset, eventName());
    writeName(block + FrameBlockLayout::MutexNameOffset, mutexName());
    // Live last: a reader that sees 1 finds the names, mutex and event ready.
    FrameBlockLayout::storeInt(block, FrameBlockLayout::StateOffset, FrameBlockLayout::StateLive);
}

void FrameBlockWriter::close()
{
    if (!writerLock_.isLocked())
        return;
    if (blockIntact())
        FrameBlockLayout::storeInt(memory_.data(), FrameBlockLayout::StateOffset, FrameBlockLayout::StateClosed);
    memory_.close();
    mutex_.close();
    event_.close();
    removeNames();
    writerLock_.unlock();
}

bool FrameBlockWriter::publish(const FrameBitmap& bitmap, const void* pixels, size_t pixelBytes)
{
    return fits(bitmap, pixelBytes) && copyIn(bitmap, pixels, {{0, bitmap.height}});
}

bool FrameBlockWriter::publishRows(const FrameBitmap& bitmap, const void* pixels, size_t pixelBytes, const Rows& rows)
{
    if (!fits(bitmap, pixelBytes))
        return false;
    const bool sameFrame = holdsFrame_ && held_.width == bitmap.width && held_.height == bitmap.height
        && held_.widthBytes == bitmap.widthBytes && held_.bitsPixel == bitmap.bitsPixel;
    return copyIn(bitmap, pixels, sameFrame ? rows : Rows{{0, bitmap.height}});
}

bool FrameBlockWriter::fits(const FrameBitmap& bitmap, size_t pixelBytes)
{
    if (!blockIntact())
        return fail("frame block " + name_ + " is not open or was cut short");
    if (pixelBytes == 0 || bitmap.pixelBytes() != pixelBytes)
        return fail("frame description does not match its pixels");
    if (FrameBlockLayout::PixelOffset + pixelBytes > blockSize())
        return fail("frame larger than block " + name_);
    return true;
}

bool FrameBlockWriter::copyIn(const FrameBitmap& bitmap, const void* pixels, const Rows& rows)
{
    FrameBitmap header = bitmap;
    header.bits = 0;
    const size_t lineBytes = size_t(bitmap.widthBytes);
    if (!mutex_.lock())
        return fail(mutex_.errorString());
    std::memcpy(memory_.data() + FrameBlockLayout::BitmapOffset, &header, sizeof header);
    for (const auto& [first, count] : rows) {
        const int32_t from = std::max(first, 0);
        const int32_t to = std::min(first + count, bitmap.height);
        if (from < to)
            std::memcpy(memory_.data() + FrameBlockLayout::PixelOffset + size_t(from) * lineBytes,
                        static_cast<const unsigned char*>(pixels) + size_t(from) * lineBytes,
                        size_t(to - from) * lineBytes);
    }
    mutex_.unlock();
    event_.set();
    holdsFrame_ = true;
    held_ = header;
    return true;
}

void FrameBlockWriter::setInterval(int32_t ms)
{
    if (blockIntact())
        FrameBlockLayout::storeInt(memory_.data(), FrameBlockLayout::IntervalOffset, ms);
}

int32_t FrameBlockWriter::interval() const
{
    return blockIntact() ? FrameBlockLayout::loadInt(memory_.data(), FrameBlockLayout::IntervalOffset) : 0;
}

bool FrameBlockWriter::blockIntact() const
{
    return memory_.isOpen() && memory_.intact();
}

void FrameBlockWriter::removeNames()
{
    SharedMemory::remove(name_);
    NamedMutex::remove(mutexName());
    NamedEvent::remove(eventName());
}

bool FrameBlockWriter::removeStaleNames()
{
    // Their writer no longer holds the lock. Objects of another user under our
    // names are left alone and refuse the block.
    std::string why;
    if (SharedMemory::remove(name_, &why) && NamedMutex::remove(mutexName(), &why)
        && NamedEvent::remove(eventName(), &why))
        return true;
    return fail("frame block " + name_ + " cannot be made: " + why);
}

bool FrameBlockWriter::fail(const std::string& what)
{
    error_ = what;
    return false;
}

} // namespace ipc
