/*
 * Reads the player's frames from a shared block on a thread of its own and remembers each frame's
 * picture key with the time it was first read. Tests ask from their own thread whether a received
 * picture was made by the player, and when. The keys and the last frame are shared under one
 * mutex.
 */
#include "BlockWatch.h"

#include "FrameBlockLayout.h"
#include "FrameBlockReader.h"
#include "PrintPicture.h"
#include "RowCapture.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr int kWaitMs = 20;

} // namespace

BlockWatch::BlockWatch(const QSize& print, FrameSeen seen)
    : print_(print), seen_(std::move(seen)), thread_(&BlockWatch::watch, this)
{
}

BlockWatch::~BlockWatch()
{
    // The loop tests the flag each round and its waits are bounded by kWaitMs, so the join does
    // not hang on a missing frame.
    stop_ = true;
    thread_.join();
}

bool BlockWatch::madePicture(uint64_t key) const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return keys_.count(key) != 0;
}

bool BlockWatch::sentAfter(const RowCapture& capture, int64_t sinceMs) const
{
    const std::vector<RowCapture::Picture> pictures = capture.wholePictures();
    return std::any_of(pictures.begin(), pictures.end(), [&](const RowCapture::Picture& received) {
        return received.receivedMs > sinceMs && madePicture(received.key);
    });
}

int64_t BlockWatch::firstReadMs(uint64_t key) const
{
    std::lock_guard<std::mutex> guard(mutex_);
    const auto found = keys_.find(key);
    return found == keys_.end() ? -1 : found->second;
}

// An empty image until a first frame was read. Copied row by row, as widthBytes may be more than
// the 4 bytes per pixel used.
QImage BlockWatch::lastFrame() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (lastPixels_.empty())
        return QImage();
    QImage frame(lastBitmap_.width, lastBitmap_.height, QImage::Format_RGB32);
    for (int row = 0; row < lastBitmap_.height; ++row)
        std::memcpy(frame.scanLine(row), lastPixels_.data() + static_cast<size_t>(row) * lastBitmap_.widthBytes,
                    static_cast<size_t>(4 * lastBitmap_.width));
    return frame;
}

void BlockWatch::watch()
{
    ipc::FrameBlockReader reader(ipc::FrameBlockLayout::DefaultName);
    std::vector<unsigned char> pixels;
    while (!stop_) {
        if (!reader.isOpen()) {
            // Until the player makes its block: polled, as a reader without a block has no event to wait on.
            if (!reader.open())
                std::this_thread::sleep_for(std::chrono::milliseconds(kWaitMs));
            continue;
        }
        state_ = reader.state();
        // A block left live by a player that was ended: the next player makes a new one under the name.
        if (state_ != ipc::FrameBlockLayout::StateClosed && !reader.isCurrent()) {
            reader.close();
            continue;
        }
        ipc::FrameBitmap bitmap;
        if (!reader.waitForFrame(kWaitMs) || !reader.readFrame(bitmap, pixels, kWaitMs))
            continue;
        const int64_t readMs = RowCapture::nowMs();
        // Called before the mutex is taken, so the callback may query this object without a
        // deadlock.
        if (seen_)
            seen_(bitmap, pixels.data());
        const QByteArray picture =
            PrintPicture::fromFrame(pixels.data(), bitmap.width, bitmap.height, bitmap.widthBytes, print_);
        const uint64_t key = PrintPicture::key(picture);
        std::lock_guard<std::mutex> guard(mutex_);
        // emplace leaves an existing key alone, so the first reading time stays.
        keys_.emplace(key, readMs);
        // Counts changes, not different keys: A, A, B, A gives 3.
        if (frames_ == 0 || key != lastKey_)
            ++distinctFrames_;
        lastKey_ = key;
        // Exchanged, not copied: both buffers keep their memory for the next frames.
        lastBitmap_ = bitmap;
        lastPixels_.swap(pixels);
        ++frames_;
    }
}
