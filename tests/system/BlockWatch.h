#pragma once

#include "FrameBlockLayout.h"

#include <QImage>
#include <QSize>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

class RowCapture;

// Watches the player's frame block "SHAREMEM_VIDEO" as the configurator reads it,
// from its own thread: every frame published is taken under the block's mutex and
// remembered by the key of the picture it makes (PrintPicture), with the time it
// was first read there. A frame is only read and remembered as it comes, so the
// watch keeps up with the player's pace on a busy machine; frames() counts its
// wakes, and one missed (the event set twice before the watch waits again) leaves a
// frame out. The last one is made a picture when asked for.
class BlockWatch {
public:
    // Called in the watch's thread with each frame read, as the block held it.
    using FrameSeen = std::function<void(const ipc::FrameBitmap& bitmap, const unsigned char* pixels)>;

    explicit BlockWatch(const QSize& print, FrameSeen seen = {});
    ~BlockWatch();
    BlockWatch(const BlockWatch&) = delete;
    BlockWatch& operator=(const BlockWatch&) = delete;

    // The state word of the block last opened: 1 live, -1 closed; 0 before any.
    int32_t state() const { return state_; }
    // Frames published since the block was opened.
    int frames() const { return frames_; }
    // Of those, the frames that differ from the frame before.
    int distinctFrames() const { return distinctFrames_; }
    // Whether some frame read makes this picture.
    bool madePicture(uint64_t key) const;
    // Whether the capture took, whole and later than sinceMs (RowCapture::nowMs),
    // a picture that some frame read makes.
    bool sentAfter(const RowCapture& capture, int64_t sinceMs) const;
    // When a frame making this picture was first read (RowCapture::nowMs); -1 for none.
    int64_t firstReadMs(uint64_t key) const;
    // The last frame read, as the player drew it.
    QImage lastFrame() const;

private:
    void watch();

    const QSize print_;
    const FrameSeen seen_;
    std::atomic<int32_t> state_{0};
    std::atomic<int> frames_{0};
    std::atomic<int> distinctFrames_{0};
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::unordered_map<uint64_t, int64_t> keys_;
    uint64_t lastKey_ = 0;
    ipc::FrameBitmap lastBitmap_;
    std::vector<unsigned char> lastPixels_;
    std::thread thread_; // last: it starts once everything above is built
};
