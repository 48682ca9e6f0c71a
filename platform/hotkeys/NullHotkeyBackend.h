#pragma once

#include "IHotkeyBackend.h"

namespace hotkeys {

// For window systems without hot keys (offscreen, Wayland): every grab is refused.
class NullHotkeyBackend final : public IHotkeyBackend {
public:
    bool grab(KeyChord, Handler) override { return false; }
    void release(KeyChord) override {}
};

} // namespace hotkeys
