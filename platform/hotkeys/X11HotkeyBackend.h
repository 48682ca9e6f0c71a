#pragma once

#include "IHotkeyBackend.h"

#include <QAbstractNativeEventFilter>
#include <QPointer>

#include <map>
#include <utility>

class QCoreApplication;

namespace hotkeys {

// Hot keys of the X server Qt draws on: each chord is grabbed with XGrabKey on the
// root window, once for every combination of Caps Lock and Num Lock, so that the
// locks do not change what a key does; presses are read from Qt's own connection
// through a native event filter, on the GUI thread. A grab that the server refuses
// (another client holds the key) is undone at once and reported as false.
// GUI thread only.
class X11HotkeyBackend final : public IHotkeyBackend, public QAbstractNativeEventFilter {
public:
    ~X11HotkeyBackend() override;

    bool grab(KeyChord chord, Handler handler) override;
    void release(KeyChord chord) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

private:
    // The server's key code and modifier mask of a chord.
    using ServerKey = std::pair<unsigned, unsigned>;

    void watchApplication();

    std::map<KeyChord, ServerKey> chords_;
    std::map<ServerKey, Handler> handlers_;
    // The application whose event stream is filtered; tests make one after another.
    QPointer<QCoreApplication> watched_;
};

} // namespace hotkeys
