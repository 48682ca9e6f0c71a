// libvlc in a test process that runs under a sanitizer; linked into the binaries
// that decode video for real.
#include <vlc/vlc.h>

namespace {

// libvlc unloads its plugins when its last instance goes, and LeakSanitizer can
// then name no frame of what a plugin kept. One instance held to the end keeps
// them loaded, and spares every player's start loading them again.
libvlc_instance_t* const keptInstance = libvlc_new(0, nullptr);

} // namespace

// libvlc and the decoders it loads are not built with ThreadSanitizer: their
// threads hand pictures and buffers over with atomics it cannot see, and are
// cancelled inside waits, which ignoring them library by library (called_from_lib)
// cannot survive. So what any module not built with it does through the
// intercepted calls is not looked at; our side of the video callbacks is.
extern "C" const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1";
}
