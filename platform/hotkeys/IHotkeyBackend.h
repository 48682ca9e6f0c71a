#pragma once

#include <functional>

namespace hotkeys {

// A key with its modifiers, as QKeySequence holds one key of a sequence
// (Qt::Key ORed with Qt::KeyboardModifier flags).
using KeyChord = int;

// Where system-wide hot keys are grabbed. A grabbed chord calls its handler on the
// GUI thread at every press, whichever window has the focus.
class IHotkeyBackend {
public:
    using Handler = std::function<void()>;

    virtual ~IHotkeyBackend() = default;
    // False when the chord cannot be had: another program holds it, this process
    // has it already, or the key is unknown to the window system.
    virtual bool grab(KeyChord chord, Handler handler) = 0;
    // Gives a grabbed chord back; nothing for any other chord.
    virtual void release(KeyChord chord) = 0;
};

// The window system's hot keys: X11 when the application runs on it, otherwise a
// backend that grabs nothing. One per process.
IHotkeyBackend& systemHotkeyBackend();

} // namespace hotkeys
