#pragma once

#include "FrameBlockLayout.h"
#include "LockFile.h"
#include "NamedEvent.h"
#include "NamedMutex.h"
#include "SharedMemory.h"

#include <string>
#include <utility>
#include <vector>

namespace ipc {

// The writing side of a shared frame block: creates the block with its mutex
// ("<name>_mutex") and auto-reset event ("<name>_event"), copies each frame in
// under the mutex and sets the event, and marks the block closed when it closes.
//
// While open it holds the lock file of the block name. Objects of that name whose
// writer no longer holds the lock are stale and are removed before creating;
// objects of that name that another user made refuse the block, naming their owner.
class FrameBlockWriter {
public:
    explicit FrameBlockWriter(std::string name);
    ~FrameBlockWriter();

    FrameBlockWriter(const FrameBlockWriter&) = delete;
    FrameBlockWriter& operator=(const FrameBlockWriter&) = delete;

    // Creates a block for frames of frameBytes. Open already for the same size:
    // nothing to do; for another size: the block is made again for the new one.
    // Fails when another live writer has the name, or on any system error.
    bool open(size_t frameBytes);
    // Marks the block closed (-1), unmaps it and removes its names. Touches
    // nothing when this writer has no block open.
    void close();

    // Copies the frame into the block under the mutex and sets the event. Refuses
    // a frame whose description does not match the pixels it brings or that does
    // not fit the block.
    bool publish(const FrameBitmap& bitmap, const void* pixels, size_t pixelBytes);
    // Rows of a frame: the first row and how many follow it.
    using Rows = std::vector<std::pair<int32_t, int32_t>>;
    // publish for a frame that differs from the frame published before only in the
    // rows given: when the block holds that frame, of the same description, only
    // those rows are copied in; otherwise (a block cut short since, even grown back)
    // the header and the whole frame are.
    bool publishRows(const FrameBitmap& bitmap, const void* pixels, size_t pixelBytes, const Rows& rows);

    void setInterval(int32_t ms);
    // The interval this writer gives the block while it is open (0 when closed), as
    // kept by the writer: a block cut by another process must not read as paused,
    // which would end the output's frames.
    int32_t interval() const;

    bool isOpen() const { return memory_.isOpen(); }
    const std::string& name() const { return name_; }
    size_t blockSize() const { return memory_.size(); }
    const std::string& errorString() const { return error_; }

    std::string eventName() const { return name_ + "_event"; }
    std::string mutexName() const { return name_ + "_mutex"; }

private:
    bool create(size_t frameBytes);
    void removeNames();
    bool removeStaleNames();
    // Open, and not cut shorter than the mapping by anybody since.
    bool blockIntact() const;
    bool writeHeader();
    // The header's state says the block is open: not cut to nothing since.
    bool isLive() const;
    // Guarded: a process of the same user may cut the block short at any time, and
    // the mapping would then fault.
    bool writeBlock(size_t offset, const void* from, size_t bytes);
    bool writeInt(size_t offset, int32_t value);
    bool writeName(size_t offset, const std::string& name);
    bool fail(const std::string& what);
    // Checks the frame against its description and the block; false (and why) when it may not go in.
    bool fits(const FrameBitmap& bitmap, size_t pixelBytes);
    // Under the mutex: the description and the rows into the block; then the event.
    bool copyIn(const FrameBitmap& bitmap, const void* pixels, const Rows& rows);

    std::string name_;
    LockFile writerLock_;
    SharedMemory memory_;
    NamedMutex mutex_;
    NamedEvent event_;
    std::string error_;
    // The frame published last is whole in the block, with this description.
    bool holdsFrame_ = false;
    FrameBitmap held_;
    // The interval the header gives, kept for a header written again.
    int32_t interval_ = FrameBlockLayout::DefaultInterval;
};

} // namespace ipc
