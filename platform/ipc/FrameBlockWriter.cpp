#include "FrameBlockWriter.h"

#include "RuntimeDirectory.h"

#include <algorithm>
#include <cstring>

namespace ipc {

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
    // Without a watch every frame goes in whole.
    memory_.watchChanges();
    holdsFrame_ = false;
    interval_ = FrameBlockLayout::DefaultInterval;
    if (!writeHeader())
        return fail("cannot write the header of frame block " + name_);
    return true;
}

bool FrameBlockWriter::writeHeader()
{
    // Live last: a reader that sees 1 finds the names, mutex and event ready.
    return writeInt(FrameBlockLayout::IntervalOffset, interval_)
        && writeName(FrameBlockLayout::EventNameOffset, eventName())
        && writeName(FrameBlockLayout::MutexNameOffset, mutexName())
        && writeInt(FrameBlockLayout::StateOffset, FrameBlockLayout::StateLive);
}

bool FrameBlockWriter::writeBlock(size_t offset, const void* from, size_t bytes)
{
    return memory_.writeAt(offset, from, bytes);
}

bool FrameBlockWriter::writeInt(size_t offset, int32_t value)
{
    return writeBlock(offset, &value, sizeof value);
}

bool FrameBlockWriter::writeName(size_t offset, const std::string& name)
{
    char field[FrameBlockLayout::NameFieldSize] = {};
    std::memcpy(field, name.data(), name.size());
    return writeBlock(offset, field, sizeof field);
}

void FrameBlockWriter::close()
{
    if (!writerLock_.isLocked())
        return;
    if (blockIntact())
        writeInt(FrameBlockLayout::StateOffset, FrameBlockLayout::StateClosed);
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
    if (!blockIntact()) {
        // Whatever it held went with what was cut.
        holdsFrame_ = false;
        return fail("frame block " + name_ + " is not open or was cut short");
    }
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
    // A block another process cut short since the frame before, even one grown back
    // since, holds zeros from the cut on, its header's state among them when cut to
    // nothing: it is made whole again, its header and the whole frame. Looked at
    // before the copy, so a cut during it shows at the next.
    const bool kept = !memory_.changedSinceLastLook() && isLive();
    const Rows whole{{0, bitmap.height}};
    const Rows& copied = kept ? rows : whole;
    // A block cut short since the look at its size fails the copy, never the player.
    bool written = (kept || writeHeader()) && writeBlock(FrameBlockLayout::BitmapOffset, &header, sizeof header);
    for (auto row = copied.begin(); written && row != copied.end(); ++row) {
        const int32_t from = std::max(row->first, 0);
        const int32_t to = std::min(row->first + row->second, bitmap.height);
        if (from < to)
            written = writeBlock(FrameBlockLayout::PixelOffset + size_t(from) * lineBytes,
                                 static_cast<const unsigned char*>(pixels) + size_t(from) * lineBytes,
                                 size_t(to - from) * lineBytes);
    }
    mutex_.unlock();
    holdsFrame_ = written;
    if (!written)
        return fail("frame block " + name_ + " was cut short while a frame went in");
    event_.set();
    held_ = header;
    return true;
}

void FrameBlockWriter::setInterval(int32_t ms)
{
    interval_ = ms;
    if (blockIntact())
        writeInt(FrameBlockLayout::IntervalOffset, ms);
}

bool FrameBlockWriter::isLive() const
{
    int32_t state = 0;
    return memory_.readAt(FrameBlockLayout::StateOffset, &state, sizeof state) && state == FrameBlockLayout::StateLive;
}

int32_t FrameBlockWriter::interval() const
{
    return isOpen() ? interval_ : 0;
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
