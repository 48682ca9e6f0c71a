#include "video/VlcFrameTarget.h"

#include "surface/DisplaySub.h"

#include <vlc/vlc.h>

void VlcFrameTarget::attach(libvlc_media_player_t* player)
{
    libvlc_video_set_callbacks(player, &VlcFrameTarget::lock, &VlcFrameTarget::unlock, &VlcFrameTarget::display, this);
    const QSize size = surface_.rect().size();
    libvlc_video_set_format(player, "RV32", unsigned(size.width()), unsigned(size.height()), linePitch(unsigned(size.width())));
}

void* VlcFrameTarget::lock(void* opaque, void** planes)
{
    planes[0] = static_cast<VlcFrameTarget*>(opaque)->surface_.beginDraw().bits();
    return nullptr;
}

void VlcFrameTarget::unlock(void* opaque, void*, void* const*)
{
    auto* self = static_cast<VlcFrameTarget*>(opaque);
    self->surface_.endDraw(self->showing_);
}

void VlcFrameTarget::display(void*, void*) {}
