/*
 * Attaches to a frame block made by a writer and takes frames out of it. open() maps the block
 * first, because the names of the mutex and the event are stored in its header. Both readFrame()
 * forms and visitFrame() go through readLocked(), which takes the mutex, checks the description
 * and hands the pixel byte count to a callback. Failed opens and reads leave their reason in
 * error_, which close() keeps.
 */
#include "FrameBlockReader.h"

#include "LockFile.h"
#include "RuntimeDirectory.h"

#include <cstring>

namespace ipc {

FrameBlockReader::FrameBlockReader(std::string name) : name_(std::move(name)) {}

bool FrameBlockReader::open()
{
    close();
    if (openParts())
        return true;
    // Lets go of whatever openParts() got before it failed.
    close();
    return false;
}

bool FrameBlockReader::openParts()
{
    if (!memory_.open(name_, SharedMemory::Access::ReadOnly))
        return fail(memory_.errorString());
    // Checked before any header field is used; readLocked() also relies on it, so that subtracting
    // PixelOffset from the size cannot wrap.
    if (memory_.size() < FrameBlockLayout::PixelOffset)
        return fail("frame block " + name_ + " is smaller than its header");
    if (state() != FrameBlockLayout::StateLive)
        return fail("frame block " + name_ + " is not live");
    if (!readName(FrameBlockLayout::EventNameOffset, eventName_)
        || !readName(FrameBlockLayout::MutexNameOffset, mutexName_))
        return fail("frame block " + name_ + " carries invalid names");
    if (!mutex_.open(mutexName_))
        return fail(mutex_.errorString());
    if (!event_.open(eventName_))
        return fail(event_.errorString());
    return true;
}

void FrameBlockReader::close()
{
    memory_.close();
    mutex_.close();
    event_.close();
    eventName_.clear();
    mutexName_.clear();
}

int32_t FrameBlockReader::state() const
{
    return headerInt(FrameBlockLayout::StateOffset);
}

int32_t FrameBlockReader::interval() const
{
    return headerInt(FrameBlockLayout::IntervalOffset);
}

int32_t FrameBlockReader::headerInt(size_t offset) const
{
    int32_t value = 0;
    // 0 is neither StateLive nor StateClosed, so a failed read cannot pass for either.
    return copyOut(offset, &value, sizeof value) ? value : 0;
}

bool FrameBlockReader::copyOut(size_t offset, void* to, size_t bytes) const
{
    return isOpen() && memory_.readAt(offset, to, bytes);
}

bool FrameBlockReader::writerAlive() const
{
    return LockFile::isHeld(name_);
}

bool FrameBlockReader::waitForFrame(int timeoutMs)
{
    return event_.wait(timeoutMs);
}

bool FrameBlockReader::readFrame(FrameBitmap& bitmap, std::vector<unsigned char>& pixels, int timeoutMs)
{
    const bool read = readFrame(bitmap, timeoutMs, [&pixels](const FrameBitmap& frame, const PixelReader& reader) {
        pixels.resize(frame.pixelBytes());
        // The reader's result can be dropped here: the overload below remembers a failed copy
        // itself and returns false.
        reader(0, pixels.data(), pixels.size());
    });
    if (!read)
        pixels.clear();
    return read;
}

bool FrameBlockReader::readFrame(FrameBitmap& bitmap, int timeoutMs, const FrameCopy& copy)
{
    return readLocked(bitmap, timeoutMs, [&](size_t bytes) {
        bool whole = true;
        copy(bitmap, [&](size_t offset, unsigned char* to, size_t count) {
            // Compared by subtraction, so offset + count cannot overflow: with bytes 100, offset
            // 90 and count 20, 20 > 10 refuses. Such a request leaves whole as it is, so it does
            // not by itself fail the read.
            if (offset > bytes || count > bytes - offset)
                return false; // outside the frame: not read
            whole = whole && copyOut(FrameBlockLayout::PixelOffset + offset, to, count);
            return whole;
        });
        return whole;
    });
}

bool FrameBlockReader::visitFrame(FrameBitmap& bitmap, int timeoutMs, const FrameVisit& visit)
{
    return readLocked(bitmap, timeoutMs, [&](size_t bytes) {
        return memory_.readThrough(FrameBlockLayout::PixelOffset, bytes,
            [&](const unsigned char* pixels, const std::function<bool()>& whole) { visit(bitmap, pixels, whole); });
    });
}

bool FrameBlockReader::readLocked(FrameBitmap& bitmap, int timeoutMs, const std::function<bool(size_t bytes)>& read)
{
    if (!isOpen())
        return fail("frame block " + name_ + " is not open");
    if (!mutex_.tryLockFor(timeoutMs))
        return fail("frame block " + name_ + (mutex_.errorString().empty() ? " stayed locked" : ": " + mutex_.errorString()));
    bool cutShort = !copyOut(FrameBlockLayout::BitmapOffset, &bitmap, sizeof bitmap);
    const size_t bytes = bitmap.pixelBytes();
    // A 640 by 480 frame at 2560 bytes per line needs 1228800 bytes; its block of 1228928 leaves
    // 1228832 after the header, so it fits.
    const bool fits = !cutShort && bytes > 0 && bytes <= memory_.size() - FrameBlockLayout::PixelOffset;
    if (fits)
        cutShort = !read(bytes);
    mutex_.unlock();
    // Tested before fits, since a failed copy of the description makes fits false as well.
    if (cutShort)
        return fail("frame block " + name_ + " was cut shorter than its mapping");
    return fits || fail("frame block " + name_ + " holds no frame that fits it");
}

bool FrameBlockReader::readName(size_t offset, std::string& name)
{
    char field[FrameBlockLayout::NameFieldSize];
    if (!copyOut(offset, field, sizeof field))
        return false;
    const size_t length = ::strnlen(field, sizeof field);
    // No NUL in all 32 bytes; so at most 31 characters pass.
    if (length == sizeof field)
        return false;
    name.assign(field, length);
    return isSafeName(name);
}

bool FrameBlockReader::fail(const std::string& what)
{
    error_ = what;
    return false;
}

} // namespace ipc
