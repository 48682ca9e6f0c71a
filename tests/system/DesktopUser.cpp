#include "DesktopUser.h"

#include "ShownText.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

#include <functional>

namespace {

QString titleOf(Display* display, Window window)
{
    const Atom utf8Name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    QString title;
    if (XGetWindowProperty(display, window, utf8Name, 0, 1024, False, utf8, &type, &format, &items, &after, &value)
            == Success
        && value) {
        title = QString::fromUtf8(reinterpret_cast<const char*>(value), static_cast<int>(items));
        XFree(value);
    }
    return title;
}

// Calls visit for every mapped window below the root, depth first.
void forEachViewable(Display* display, Window parent, const std::function<void(Window, const XWindowAttributes&)>& visit)
{
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        visit(children[i], attributes);
        forEachViewable(display, children[i], visit);
    }
    if (children)
        XFree(children);
}

// A window may go between listing it and asking for it (a list that closes): that
// is no reason to end the test, as Xlib's own handler would.
int ignoreVanishedWindow(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

DesktopUser::DesktopUser(const QString& display) : display_(XOpenDisplay(display.toLocal8Bit().constData()))
{
    XSetErrorHandler(&ignoreVanishedWindow);
}

DesktopUser::~DesktopUser()
{
    if (display_)
        XCloseDisplay(display_);
}

std::optional<QRect> DesktopUser::shownWindow(const QString& title) const
{
    std::optional<QRect> shown;
    const Window root = DefaultRootWindow(display_);
    forEachViewable(display_, root, [&](Window window, const XWindowAttributes& attributes) {
        if (shown || titleOf(display_, window) != title)
            return;
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(display_, window, root, 0, 0, &x, &y, &child);
        const QRect onScreen = QRect(x, y, attributes.width, attributes.height)
                                   .intersected(QRect(0, 0, DisplayWidth(display_, DefaultScreen(display_)),
                                                      DisplayHeight(display_, DefaultScreen(display_))));
        if (!onScreen.isEmpty())
            shown = onScreen;
    });
    return shown;
}

int DesktopUser::shownPopups() const
{
    int popups = 0;
    forEachViewable(display_, DefaultRootWindow(display_), [&](Window, const XWindowAttributes& attributes) {
        popups += attributes.override_redirect ? 1 : 0;
    });
    return popups;
}

QImage DesktopUser::look(const QRect& rect) const
{
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), rect.x(), rect.y(),
                              static_cast<unsigned>(rect.width()), static_cast<unsigned>(rect.height()), AllPlanes,
                              ZPixmap);
    if (!image)
        return QImage();
    QImage seen(rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < rect.height(); ++y) {
        for (int x = 0; x < rect.width(); ++x)
            seen.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)) | 0xFF000000u);
    }
    XDestroyImage(image);
    return seen;
}

std::optional<QRect> DesktopUser::shownText(const QRect& area, const QString& text) const
{
    const std::optional<QRect> found = ShownText::find(look(area), text);
    return found ? std::optional<QRect>(found->translated(area.topLeft())) : std::nullopt;
}

QString DesktopUser::focusedTitle() const
{
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(display_, &focus, &revertTo);
    const Window root = DefaultRootWindow(display_);
    if (focus == PointerRoot) {
        Window under = None;
        int rootX = 0;
        int rootY = 0;
        int x = 0;
        int y = 0;
        unsigned int buttons = 0;
        XQueryPointer(display_, root, &focus, &under, &rootX, &rootY, &x, &y, &buttons);
        focus = under;
    }
    // The focus may rest on a window inside the titled one.
    while (focus != None && focus != root) {
        const QString title = titleOf(display_, focus);
        if (!title.isEmpty())
            return title;
        Window top = None;
        Window up = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, focus, &top, &up, &children, &count))
            break;
        if (children)
            XFree(children);
        focus = up;
    }
    return QString();
}

QStringList DesktopUser::shownTitles() const
{
    QStringList titles;
    forEachViewable(display_, DefaultRootWindow(display_), [&](Window window, const XWindowAttributes&) {
        const QString title = titleOf(display_, window);
        if (!title.isEmpty())
            titles << title;
    });
    return titles;
}

void DesktopUser::click(const QPoint& at, int button)
{
    XTestFakeMotionEvent(display_, DefaultScreen(display_), at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), True, CurrentTime);
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), False, CurrentTime);
    XFlush(display_);
}

void DesktopUser::drag(const QPoint& from, const QPoint& to, int button)
{
    constexpr int kSteps = 8;
    XTestFakeMotionEvent(display_, DefaultScreen(display_), from.x(), from.y(), CurrentTime);
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), True, CurrentTime);
    for (int step = 1; step <= kSteps; ++step) {
        const QPoint at = from + (to - from) * step / kSteps;
        XTestFakeMotionEvent(display_, DefaultScreen(display_), at.x(), at.y(), 20);
    }
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), False, 20);
    XFlush(display_);
}

void DesktopUser::press(unsigned long keySym, unsigned long held)
{
    const KeyCode modifier = held ? XKeysymToKeycode(display_, held) : 0;
    const KeyCode code = XKeysymToKeycode(display_, keySym);
    if (modifier)
        XTestFakeKeyEvent(display_, modifier, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (modifier)
        XTestFakeKeyEvent(display_, modifier, False, CurrentTime);
    XFlush(display_);
}

void DesktopUser::type(const QString& text)
{
    for (const QChar c : text) {
        // The Latin-1 key symbols are the characters' own codes.
        const KeySym symbol = c.unicode();
        const KeyCode code = XKeysymToKeycode(display_, symbol);
        const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != symbol;
        press(symbol, shifted ? XK_Shift_L : 0);
    }
}
