#pragma once

#include "FrameBlockLayout.h"
#include "NamedEvent.h"
#include "NamedMutex.h"
#include "SharedMemory.h"

#include <functional>
#include <string>
#include <vector>

namespace ipc {

// The reading side of a shared frame block, for the process that sends the
// player's frames on. It opens the block read-only and never writes into it. It
// trusts nothing in the block: names must be terminated and safe, and every size
// is checked against the block's size when it was opened. Everything is copied
// out of the block with guarded copies, so that a process cutting the block short
// meanwhile makes a read fail, never a SIGBUS. Block, mutex and
// event must be this user's own with mode 0600 (see SharedMemory).
class FrameBlockReader {
public:
    explicit FrameBlockReader(std::string name);

    // Maps a live block and opens its mutex and event by the names it carries.
    bool open();
    void close();
    bool isOpen() const { return memory_.isOpen(); }

    // 0 when not open or the block was cut short.
    int32_t state() const;
    int32_t interval() const;
    size_t blockSize() const { return memory_.size(); }
    const std::string& eventName() const { return eventName_; }
    const std::string& mutexName() const { return mutexName_; }
    // Whether a writer still holds the block's lock file; a live state without one
    // is a block left behind by a writer that died.
    bool writerAlive() const;
    // Whether the name still leads to the mapped block: a writer that follows one
    // that died makes a new block under the same name.
    bool isCurrent() const { return memory_.isNamed(name_); }

    // Waits at most timeoutMs for the next frame signal.
    bool waitForFrame(int timeoutMs);
    // Copies bytes of the frame's pixels from offset on into to; false when the
    // block no longer holds them all, which fails the read.
    using PixelReader = std::function<bool(size_t offset, unsigned char* to, size_t bytes)>;
    // Called under the mutex with the frame's description and a reader of its pixels
    // (bitmap.pixelBytes() of them, checked to lie inside the block).
    using FrameCopy = std::function<void(const FrameBitmap& bitmap, const PixelReader& pixels)>;

    // Copies the last frame out under the mutex, waiting at most timeoutMs for it.
    // False, with no pixels, when there is no frame yet, its description does not
    // fit the block or the block was cut short.
    bool readFrame(FrameBitmap& bitmap, std::vector<unsigned char>& pixels, int timeoutMs);
    // The same, with the copy left to copy, for a reader that takes only part of
    // the frame; it should be quick, as the writer waits meanwhile.
    bool readFrame(FrameBitmap& bitmap, int timeoutMs, const FrameCopy& copy);
    // Called under the mutex with the frame's description and its pixels where they
    // lie in the block, bitmap.pixelBytes() of them, and a test of whether they are
    // still the block's (see SharedMemory::readThrough).
    using FrameVisit = std::function<void(const FrameBitmap& bitmap, const unsigned char* pixels,
        const std::function<bool()>& whole)>;
    // readFrame for a reader that takes the pixels from where they lie, without
    // copying them out first; the writer waits as long as visit runs.
    bool visitFrame(FrameBitmap& bitmap, int timeoutMs, const FrameVisit& visit);

    const std::string& errorString() const { return error_; }

private:
    bool openParts();
    // Under the mutex: reads the frame's description and, when its pixels fit the
    // block, runs read on their byte count, which says whether the block held them.
    bool readLocked(FrameBitmap& bitmap, int timeoutMs, const std::function<bool(size_t bytes)>& read);
    // Reads an int of the header, 0 when the block is not open or was cut short.
    int32_t headerInt(size_t offset) const;
    // Copies bytes of the block from offset; false when it no longer holds them.
    bool copyOut(size_t offset, void* to, size_t bytes) const;
    bool readName(size_t offset, std::string& name);
    bool fail(const std::string& what);

    std::string name_;
    SharedMemory memory_;
    NamedMutex mutex_;
    NamedEvent event_;
    std::string eventName_;
    std::string mutexName_;
    std::string error_;
};

} // namespace ipc
