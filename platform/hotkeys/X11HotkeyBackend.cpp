/*
 * Translates chords into X key codes and modifier masks, grabs them on the root window and runs
 * their handlers when presses arrive. A successful grab fills two maps: chords_ leads release from
 * a chord to its server key, and handlers_ leads nativeEventFilter from a server key to its
 * handler. The two must change together. grab also makes sure the event filter is installed, since
 * without it no handler would run.
 */
#include "X11HotkeyBackend.h"

#include <QCoreApplication>
#include <QX11Info>

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace hotkeys {

namespace {

// Caps Lock and Num Lock (Mod2 on every usual keymap) in every combination.
constexpr unsigned kLockMasks[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};
// The only modifiers a press is matched on. Ctrl+F5 with Num Lock on arrives with ControlMask |
// Mod2Mask and is looked up as ControlMask, the mask it was stored under.
constexpr unsigned kChordModifiers = ShiftMask | ControlMask | Mod1Mask | Mod4Mask;

bool g_grabRefused = false;

// Xlib passes no user data to an error handler, so the result goes through a global. Errors of
// other requests are swallowed while this is installed; Xlib's default handler would end the
// process.
int noteGrabError(Display*, XErrorEvent* error)
{
    if (error->request_code == X_GrabKey)
        g_grabRefused = true;
    return 0;
}

unsigned serverModifiers(KeyChord chord)
{
    unsigned mask = 0;
    if (chord & Qt::ShiftModifier)
        mask |= ShiftMask;
    if (chord & Qt::ControlModifier)
        mask |= ControlMask;
    if (chord & Qt::AltModifier)
        mask |= Mod1Mask;
    if (chord & Qt::MetaModifier)
        mask |= Mod4Mask;
    return mask;
}

// Letters give the lower-case symbol, so Qt::Key_C becomes XK_a + 2, XK_c; Shift is carried by the
// modifier mask alone. A key outside the ranges and the table gives NoSymbol, which grab refuses.
KeySym keySymOf(int key)
{
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return XK_F1 + (key - Qt::Key_F1);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return XK_0 + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return XK_a + (key - Qt::Key_A);
    static const std::pair<int, KeySym> named[] = {
        {Qt::Key_Up, XK_Up},         {Qt::Key_Down, XK_Down},         {Qt::Key_Left, XK_Left},
        {Qt::Key_Right, XK_Right},   {Qt::Key_PageUp, XK_Prior},      {Qt::Key_PageDown, XK_Next},
        {Qt::Key_Home, XK_Home},     {Qt::Key_End, XK_End},           {Qt::Key_Insert, XK_Insert},
        {Qt::Key_Delete, XK_Delete}, {Qt::Key_Pause, XK_Pause},       {Qt::Key_Print, XK_Print},
        {Qt::Key_Escape, XK_Escape}, {Qt::Key_Space, XK_space},       {Qt::Key_Tab, XK_Tab},
        {Qt::Key_Return, XK_Return}, {Qt::Key_Backspace, XK_BackSpace},
    };
    for (const auto& entry : named) {
        if (entry.first == key)
            return entry.second;
    }
    return NoSymbol;
}

void ungrabAll(Display* display, unsigned code, unsigned modifiers)
{
    for (unsigned locks : kLockMasks)
        XUngrabKey(display, static_cast<int>(code), modifiers | locks, QX11Info::appRootWindow());
}

} // namespace

X11HotkeyBackend::~X11HotkeyBackend()
{
    if (watched_)
        watched_->removeNativeEventFilter(this);
}

bool X11HotkeyBackend::grab(KeyChord chord, Handler handler)
{
    Display* display = QX11Info::isPlatformX11() ? QX11Info::display() : nullptr;
    const KeySym symbol = keySymOf(chord & ~Qt::KeyboardModifierMask);
    if (!display || symbol == NoSymbol || chords_.count(chord))
        return false;
    const ServerKey key{XKeysymToKeycode(display, symbol), serverModifiers(chord)};
    // Key code 0 means that the keymap has no such key. The handler lookup catches different
    // chords that share one server key, such as Ctrl+5 with and without Qt::KeypadModifier, which
    // serverModifiers ignores.
    if (key.first == 0 || handlers_.count(key))
        return false;

    // The server answers a key held by another client with an error, which comes
    // back only once the requests have been handled.
    g_grabRefused = false;
    XErrorHandler previous = XSetErrorHandler(noteGrabError);
    for (unsigned locks : kLockMasks)
        XGrabKey(display, static_cast<int>(key.first), key.second | locks, QX11Info::appRootWindow(), True,
                 GrabModeAsync, GrabModeAsync);
    // XGrabKey only queues its request; after this round trip all four have been handled and the
    // flag can be read.
    XSync(display, False);
    const bool refused = g_grabRefused;
    if (refused) {
        // Our own grabs that did succeed; another client's grabs stay untouched.
        ungrabAll(display, key.first, key.second);
        XSync(display, False);
    }
    // Put back only after the last XSync, so that errors of these requests still reach
    // noteGrabError.
    XSetErrorHandler(previous);
    if (refused)
        return false;

    chords_[chord] = key;
    handlers_[key] = std::move(handler);
    watchApplication();
    return true;
}

void X11HotkeyBackend::release(KeyChord chord)
{
    const auto found = chords_.find(chord);
    if (found == chords_.end())
        return;
    const ServerKey key = found->second;
    chords_.erase(found);
    handlers_.erase(key);
    if (Display* display = QX11Info::isPlatformX11() ? QX11Info::display() : nullptr) {
        ungrabAll(display, key.first, key.second);
        XFlush(display);
    }
}

void X11HotkeyBackend::watchApplication()
{
    QCoreApplication* application = QCoreApplication::instance();
    // watched_ turns null when its application is destroyed, so the next grab installs the filter
    // on the new one; otherwise one installation serves every grab.
    if (watched_ == application)
        return;
    application->installNativeEventFilter(this);
    watched_ = application;
}

bool X11HotkeyBackend::nativeEventFilter(const QByteArray& eventType, void* message, long*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events made by another client's SendEvent; without it both kinds compare
    // equal to XCB_KEY_PRESS.
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    const auto* press = static_cast<const xcb_key_press_event_t*>(message);
    const auto found = handlers_.find({press->detail, press->state & kChordModifiers});
    if (found == handlers_.end())
        return false;
    // A copy: the handler may release its own chord.
    const Handler handler = found->second;
    handler();
    return true;
}

} // namespace hotkeys
