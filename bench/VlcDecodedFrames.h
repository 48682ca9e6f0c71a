#pragma once

#include "FrameIndexCount.h"

#include <vlc/vlc.h>

#include <QSize>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

// libvlc's memory-mode output into one 32-bit frame buffer, in the format the player
// sets for its videos; counts the frames shown and tallies the indices they carry
// (FrameIndexBand). libvlc alone decoding a clip into it
// is the floor of the player's video figure.
class VlcDecodedFrames {
public:
    explicit VlcDecodedFrames(const QSize& size) : size_(size), pixels_(size_t(size.width()) * size_t(size.height()) * 4) {}

    // Has player write its frames here.
    void attach(libvlc_media_player_t* player)
    {
        libvlc_video_set_callbacks(player, &VlcDecodedFrames::lock, &VlcDecodedFrames::unlock,
                                   &VlcDecodedFrames::display, this);
        libvlc_video_set_format(player, "RV32", unsigned(size_.width()), unsigned(size_.height()),
                                unsigned(size_.width()) * 4);
    }

    // False when none comes within 10 s.
    bool waitFor(int shown)
    {
        std::unique_lock<std::mutex> guard(mutex_);
        return arrived_.wait_for(guard, std::chrono::seconds(10), [&] { return shown_ >= shown; });
    }
    int shown()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        return shown_;
    }
    FrameIndexCount::Tally indices() const { return indices_.tally(); }

private:
    static void* lock(void* self, void** planes)
    {
        planes[0] = static_cast<VlcDecodedFrames*>(self)->pixels_.data();
        return nullptr;
    }
    static void unlock(void*, void*, void* const*) {}
    static void display(void* self, void*)
    {
        auto* frames = static_cast<VlcDecodedFrames*>(self);
        {
            std::lock_guard<std::mutex> guard(frames->mutex_);
            ++frames->shown_;
        }
        frames->indices_.add(FrameIndexBand::read(frames->pixels_.data(), frames->size_.width(),
                                                  frames->size_.height(), frames->size_.width() * 4));
        frames->arrived_.notify_all();
    }

    QSize size_;
    std::vector<unsigned char> pixels_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    int shown_ = 0;
    FrameIndexCount indices_;
};
