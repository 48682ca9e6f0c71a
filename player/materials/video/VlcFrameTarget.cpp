/*
 * Gives libvlc a buffer for each frame it decodes. The picture pointer that lock returns tells
 * unlock which buffer was used, and so whether a surface draw is still open to be ended.
 */
#include "video/VlcFrameTarget.h"

#include "surface/DisplaySub.h"

#include <vlc/vlc.h>

void VlcFrameTarget::attach(libvlc_media_player_t* player)
{
    libvlc_video_set_callbacks(player, &VlcFrameTarget::lock, &VlcFrameTarget::unlock, &VlcFrameTarget::display, this);
    told_ = surface_.rect().size();
    libvlc_video_set_format(player, "RV32", unsigned(told_.width()), unsigned(told_.height()), linePitch(unsigned(told_.width())));
}

// The picture is the spare buffer, or none for the surface's back buffer.
void* VlcFrameTarget::lock(void* opaque, void** planes)
{
    auto* self = static_cast<VlcFrameTarget*>(opaque);
    QImage& back = self->surface_.beginDraw();
    if (back.size() == self->told_) {
        planes[0] = back.bits();
        return nullptr;
    }
    // The draw ends here because unlock calls no endDraw for the spare buffer.
    self->surface_.endDrawDropped();
    // For a told size of 101 x 10 this is 404 * 10 = 4040 bytes.
    self->spare_.resize(size_t(linePitch(unsigned(self->told_.width()))) * size_t(self->told_.height()));
    planes[0] = self->spare_.data();
    return &self->spare_;
}

void VlcFrameTarget::unlock(void* opaque, void* picture, void* const*)
{
    auto* self = static_cast<VlcFrameTarget*>(opaque);
    self->decoded_ = true;
    if (picture != &self->spare_)
        self->surface_.endDraw(self->showing_);
}

void VlcFrameTarget::display(void*, void*) {}
