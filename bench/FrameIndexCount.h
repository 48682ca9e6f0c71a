#pragma once

#include "FrameIndexBand.h"

#include <mutex>

// Tallies the clip's frame indices (FrameIndexBand) as a watcher sees its frames
// go by, from any thread: how far the clip went on, besides how many frames were
// seen. The clip's frames between two seen were shown too though the watcher
// missed them, so the span counts frames shown whether or not every one woke it.
// It goes by the furthest index seen: a frame older than that one (a buffer read
// while libvlc was already writing the next into it, then read again) is counted
// apart and moves nothing, rather than read as a pass of the whole clip.
class FrameIndexCount {
public:
    struct Tally {
        int seen = 0;       // frames that carried an index
        int advanced = 0;   // frames the clip went on by, from the first index seen
        int missing = 0;    // of those, frames skipped over between two seen
        int gaps = 0;       // runs of frames skipped over
        int repeats = 0;    // frames seen again, with the furthest index seen
        int behind = 0;     // frames older than the furthest seen
        int unreadable = 0; // frames that carried none

        Tally since(const Tally& start) const
        {
            return {seen - start.seen,       advanced - start.advanced, missing - start.missing, gaps - start.gaps,
                    repeats - start.repeats, behind - start.behind,     unreadable - start.unreadable};
        }
    };

    // clipFrames: the clip's frames, after which its index starts again at 0 as
    // it loops; 0 for a clip that does not loop.
    explicit FrameIndexCount(int clipFrames = 0) : period_(clipFrames > 0 ? clipFrames : FrameIndexBand::kIndices) {}

    // A frame seen, with its index or -1 for none.
    void add(int index)
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (index < 0) {
            ++tally_.unreadable;
            return;
        }
        ++tally_.seen;
        const int step = furthest_ < 0 ? 0 : (index - furthest_ + period_) % period_;
        if (furthest_ >= 0 && step == 0) {
            ++tally_.repeats;
        } else if (step > period_ / 2) {
            ++tally_.behind;
        } else {
            tally_.advanced += step;
            tally_.missing += step > 1 ? step - 1 : 0;
            tally_.gaps += step > 1;
            furthest_ = index;
        }
    }

    Tally tally() const
    {
        std::lock_guard<std::mutex> guard(mutex_);
        return tally_;
    }

private:
    const int period_;
    mutable std::mutex mutex_;
    Tally tally_;
    int furthest_ = -1;
};
