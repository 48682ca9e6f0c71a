/*
 * Chooses the backend at each call; both are function statics, built once and shared by all
 * callers.
 */
#include "IHotkeyBackend.h"
#include "NullHotkeyBackend.h"
#include "X11HotkeyBackend.h"

#include <QX11Info>

namespace hotkeys {

IHotkeyBackend& systemHotkeyBackend()
{
    static X11HotkeyBackend x11;
    static NullHotkeyBackend none;
    if (QX11Info::isPlatformX11())
        return x11;
    return none;
}

} // namespace hotkeys
