#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <initializer_list>
#include <vector>

// A second client of the X server the test runs under: it types keys through the
// XTest extension, as a keyboard would, and can hold a key grab of its own.
class OtherXClient {
public:
    OtherXClient() : display_(XOpenDisplay(nullptr)) {}
    ~OtherXClient()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    OtherXClient(const OtherXClient&) = delete;
    OtherXClient& operator=(const OtherXClient&) = delete;

    bool connected() const { return display_ != nullptr; }

    // Presses the keys in order and lets them go in reverse order (Control first,
    // then F12, then F12 and Control up).
    void type(std::initializer_list<KeySym> keys)
    {
        std::vector<unsigned> codes;
        for (KeySym key : keys)
            codes.push_back(XKeysymToKeycode(display_, key));
        for (unsigned code : codes)
            XTestFakeKeyEvent(display_, code, True, CurrentTime);
        for (auto code = codes.rbegin(); code != codes.rend(); ++code)
            XTestFakeKeyEvent(display_, *code, False, CurrentTime);
        XSync(display_, False);
    }

    // Holds the key with exactly these modifiers on the root window.
    bool grab(KeySym key, unsigned modifiers)
    {
        XGrabKey(display_, XKeysymToKeycode(display_, key), modifiers, DefaultRootWindow(display_), True,
                 GrabModeAsync, GrabModeAsync);
        XSync(display_, False);
        return true;
    }

    // Whether a press of a key this client holds has reached it; drops other events.
    bool receivedKeyPress()
    {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == KeyPress)
                return true;
        }
        return false;
    }

private:
    Display* display_;
};
