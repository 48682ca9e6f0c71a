#pragma once

#include "IFlashControl.h"

#include <cstdint>
#include <mutex>

class IClock;

// The Flash control this build hosts, since Debian has no Flash runtime: it reads
// the movie's head and first tags, keeps the movie's timeline by the clock (so a
// movie played through it lasts as long and ends as the real one would) and draws
// every frame as a plain picture of the movie's background colour.
//
// The timeline is behind a lock: stop comes from another thread than the rest.
class PlaceholderFlashControl final : public IFlashControl {
public:
    explicit PlaceholderFlashControl(IClock& clock);

    bool host(int width, int height) override;
    bool loadMovie(int layer, const std::wstring& url) override;
    int readyState() override;
    bool totalFrames(int& frames) override;
    bool currentFrame(int& frame) override;
    bool gotoFrame(int frame) override;
    bool play() override;
    bool stop() override;
    bool stopPlay() override;
    bool setScaleMode(int mode) override;
    bool queryView() override;
    bool draw(QPainter& painter, const QRect& bounds) override;
    void pumpMessages() override {}

private:
    int frameAt(int64_t tick) const;
    void halt();

    IClock& clock_;
    mutable std::mutex mutex_;
    bool hosted_ = false;
    bool loaded_ = false;
    int frames_ = 1;
    int periodMs_ = 40;
    // Flash shows a movie without a background tag on white.
    uint32_t background_ = 0xffffff;
    bool playing_ = false;
    // The frame shown at anchorTick_; while playing the timeline runs on from there.
    int anchorFrame_ = 0;
    int64_t anchorTick_ = 0;
};
