#include "video/VlcProcessInstance.h"

#include "video/VlcLog.h"

#include <vlc/vlc.h>

// Like the videos' own, it keeps libvlc's plugins off Xlib: the X connection is Qt's.
VlcProcessInstance::VlcProcessInstance()
{
    const char* const args[] = {"--no-xlib"};
    instance_ = libvlc_new(1, args);
    VlcLog::route(instance_);
}

VlcProcessInstance::~VlcProcessInstance()
{
    if (instance_)
        libvlc_release(instance_);
}
