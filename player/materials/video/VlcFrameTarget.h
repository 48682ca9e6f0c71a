#pragma once

#include <QSize>

#include <atomic>
#include <vector>

class DisplaySub;
struct libvlc_media_player_t;

// Where libvlc writes a player's decoded frames: straight into a memory-mode
// surface's back buffer, scaled by libvlc to the surface's size as 32-bit RGB.
//
// lock runs on libvlc's video thread and takes the surface lock (beginDraw); libvlc
// then copies its frame into the buffer; unlock commits it (endDraw), or drops it
// while frames are not to be shown. The surface lock is held only across that one
// copy, so the compositor never reads a half-written frame. The target must outlive
// the player's playback (stop the player before dropping it).
//
// libvlc writes every frame at the size it was told when attached. A surface laid
// out at another size since (the window changed while the old player decodes on,
// until the engine stops it) takes none of them: such a frame goes to a spare
// buffer of the told size and is dropped.
class VlcFrameTarget {
public:
    explicit VlcFrameTarget(DisplaySub& surface) : surface_(surface) {}

    // Has the player write its frames here, at the surface's size.
    void attach(libvlc_media_player_t* player);
    // Whether the frames libvlc writes are committed for showing.
    void setShowing(bool showing) { showing_ = showing; }
    // Whether libvlc has decoded a frame since the target was made.
    bool hasDecoded() const { return decoded_; }

    // The video callbacks, with a VlcFrameTarget as their opaque pointer.
    static void* lock(void* opaque, void** planes);
    static void unlock(void* opaque, void* picture, void* const* planes);
    static void display(void* opaque, void* picture);

    // The line pitch of the frames libvlc writes for a surface this wide.
    static unsigned linePitch(unsigned width) { return (width * 32 / 8 + 3) / 4 * 4; }

private:
    DisplaySub& surface_;
    std::atomic<bool> showing_{true};
    std::atomic<bool> decoded_{false};
    QSize told_;
    // Only libvlc's video thread touches it, one picture at a time.
    std::vector<unsigned char> spare_;
};
