#pragma once

#include "ProcessorTime.h"
#include "VlcBenchPlayer.h"
#include "VlcDecodedFrames.h"

#include <QSize>
#include <QString>

#include <algorithm>

// libvlc alone decoding a clip at a screen's size in this process, into the frame
// format the player sets for its videos: its processor time and frames, summed over
// the measures taken. Measures taken before and after what it is a floor of weigh a
// machine that changed pace meanwhile on both alike. Its frames are those the clip
// went on by (FrameIndexBand), as the player's are: a frame libvlc decoded and
// dropped as late costs both alike.
class DecodeFloor {
public:
    DecodeFloor(const QString& clip, const QSize& size) : clip_(clip), size_(size) {}

    // Adds count frames shown, after a settling second of play.
    void measure(int count)
    {
        VlcDecodedFrames frames(size_);
        VlcBenchPlayer vlc(clip_);
        frames.attach(vlc.player());
        libvlc_media_player_play(vlc.player());
        const int before = waitFor(frames, kFramesASecond);
        const double cpuBefore = processCpuMs();
        const FrameIndexCount::Tally indicesBefore = frames.indices();
        const int after = before < 0 ? -1 : waitFor(frames, before + count);
        if (after < 0) {
            failed_ = true;
            return;
        }
        cpuMs_ += processCpuMs() - cpuBefore;
        shown_ += after - before;
        const FrameIndexCount::Tally indices = frames.indices().since(indicesBefore);
        frames_ += indices.advanced;
        unreadable_ += indices.unreadable;
    }
    // Negative when libvlc showed no frames.
    double perFrameMs() const { return failed_ || frames_ == 0 ? -1 : cpuMs_ / frames_; }
    // The frames the clip went on by, those shown and those shown without an index.
    int frames() const { return frames_; }
    int shown() const { return shown_; }
    int unreadable() const { return unreadable_; }

private:
    static constexpr int kFramesASecond = 25;

    // The frames shown once there are count, or -1 when they stop coming.
    static int waitFor(VlcDecodedFrames& frames, int count)
    {
        while (frames.shown() < count) {
            if (!frames.waitFor(std::min(count, frames.shown() + kFramesASecond)))
                return -1;
        }
        return frames.shown();
    }

    QString clip_;
    QSize size_;
    double cpuMs_ = 0;
    int frames_ = 0;
    int shown_ = 0;
    int unreadable_ = 0;
    bool failed_ = false;
};
