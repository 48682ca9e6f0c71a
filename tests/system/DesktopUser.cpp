/*
 * Looks at the screen and sends input over one X connection. Windows are found by walking the tree
 * down from the root, and texts by reading a picture taken of the root, so places are given in
 * root pixels. Input is injected with XTest and sent off without waiting for a program to react;
 * the waiting methods then poll the looks and leave a snapshot when time runs out. clickTextUntil
 * shows the whole path: tryUntil repeats clickText, which waits for the text and clicks it.
 * isConnected must hold before the other methods are called.
 */
#include "DesktopUser.h"

#include "ScrollBarHandle.h"
#include "ShownText.h"
#include "WaitUntil.h"
#include "XvfbServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

#include <functional>

namespace {

// A spot inside a window's corner that holds no control.
const QPoint kNeutralSpot(3, 3);
// How often a click is tried, and how long each may take to be answered: a click
// again too soon could undo the first one's answer on a busy machine.
constexpr int kClickTries = 10;
// At a time scale of 1 each click has 30 seconds to be answered, so ten unanswered ones take five
// minutes.
const int kClickAnswerMs = static_cast<int>(30000 * testTimeScale());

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
    // The length is counted in 32-bit units, so 1024 reads up to 4096 bytes of title. A window
    // without the property still gives Success but leaves value null, hence both tests; such a
    // window gets an empty title.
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
    // The server lists children from the bottom of the stack to the top, so of several windows
    // with the same title the lowest one is visited first. A parent is visited before its own
    // children.
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // Skipping a window skips all below it as well, which loses nothing: a child of a window
        // that is not viewable cannot be viewable either. A window gone since the listing fails
        // the first test, and its attributes are not read.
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
    // Xlib ignores the value returned. The call that met the error then reports failure to its
    // caller, which is why the results of the queries above are tested.
    return 0;
}

// The first mapped window with the title; 0 when none shows.
Window mappedWindow(Display* display, const QString& title)
{
    Window found = 0;
    forEachViewable(display, DefaultRootWindow(display), [&](Window window, const XWindowAttributes&) {
        // The walk cannot be stopped early, so once a window is found the later ones are passed
        // over without asking for their titles.
        if (!found && titleOf(display, window) == title)
            found = window;
    });
    return found;
}

} // namespace

DesktopUser::DesktopUser(const QString& display) : display_(XOpenDisplay(display.toLocal8Bit().constData()))
{
    // Xlib keeps one error handler for the whole process, so this covers every other connection in
    // it too, and it stays in place after this user is destroyed.
    XSetErrorHandler(&ignoreVanishedWindow);
}

DesktopUser::~DesktopUser()
{
    if (display_)
        XCloseDisplay(display_);
}

QString DesktopUser::atNewScreen(int width, int height, std::unique_ptr<XvfbServer>& x,
                                 std::unique_ptr<DesktopUser>& user)
{
    x = std::make_unique<XvfbServer>(width, height);
    if (x->display().isEmpty())
        return x->error();
    // The user can only connect once the server has a display name. When the server fails, user is
    // left as it was; when only the connection fails, user is set but not connected.
    user = std::make_unique<DesktopUser>(x->display());
    if (!user->isConnected())
        return QStringLiteral("no connection to the X server at ") + x->display();
    return QString();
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
        // The attributes give a position relative to the parent window, so the window's own origin
        // is translated to the root instead.
        XTranslateCoordinates(display_, window, root, 0, 0, &x, &y, &child);
        // Only the part on the screen counts: a window 100 wide at x = -10 gives columns 0 to 89.
        // One wholly outside leaves an empty rectangle, and the search goes on to the next window
        // with the title.
        const QRect onScreen = QRect(x, y, attributes.width, attributes.height)
                                   .intersected(QRect(0, 0, DisplayWidth(display_, DefaultScreen(display_)),
                                                      DisplayHeight(display_, DefaultScreen(display_))));
        if (!onScreen.isEmpty())
            shown = onScreen;
    });
    return shown;
}

bool DesktopUser::closeWindow(const QString& title)
{
    const Window target = mappedWindow(display_, title);
    if (!target)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // This is a request that the program may answer in its own time or refuse, so true means only
    // that it was sent; waitForNoWindow tells whether the window went.
    XSendEvent(display_, target, False, NoEventMask, &event);
    XFlush(display_);
    return true;
}

bool DesktopUser::raiseWindow(const QString& title)
{
    const Window target = mappedWindow(display_, title);
    if (!target)
        return false;
    XRaiseWindow(display_, target);
    // Waits until the server has restacked the windows, so that a look right after this sees the
    // new order.
    XSync(display_, False);
    return true;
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
    // A picture of the root includes the windows over it. The rectangle must lie within the
    // screen: otherwise the server answers with an error, which the handler above ignores, and the
    // result is a null image.
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), rect.x(), rect.y(),
                              static_cast<unsigned>(rect.width()), static_cast<unsigned>(rect.height()), AllPlanes,
                              ZPixmap);
    if (!image)
        return QImage();
    QImage seen(rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < rect.height(); ++y) {
        // The pixel carries no alpha, and Format_RGB32 expects that byte to be 0xFF.
        for (int x = 0; x < rect.width(); ++x)
            seen.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)) | 0xFF000000u);
    }
    XDestroyImage(image);
    return seen;
}

std::optional<QRect> DesktopUser::shownText(const QRect& area, const QString& text) const
{
    const std::optional<QRect> found = ShownText::find(look(area), text);
    // The box found is relative to the picture: with area at (100, 50), a box at (5, 7) is at
    // (105, 57) on the screen.
    return found ? std::optional<QRect>(found->translated(area.topLeft())) : std::nullopt;
}

QVector<QRect> DesktopUser::shownTexts(const QRect& area, const QString& text) const
{
    QVector<QRect> found = ShownText::findAll(look(area), text);
    for (QRect& box : found)
        box.translate(area.topLeft());
    return found;
}

std::optional<QRect> DesktopUser::waitForWindow(const QString& title) const
{
    std::optional<QRect> shown;
    // The condition also stores what it finds, so the rectangle returned is the one from the look
    // that ended the wait, and it is empty after a timeout.
    if (!waitUntil([&] { return (shown = shownWindow(title)).has_value(); }, kLongWaitMs))
        snapshot(QStringLiteral("no-window-") + title);
    return shown;
}

bool DesktopUser::waitForNoWindow(const QString& title) const
{
    const bool gone = waitUntil([&] { return !shownWindow(title).has_value(); }, kLongWaitMs);
    if (!gone)
        snapshot(QStringLiteral("still-") + title);
    return gone;
}

std::optional<QRect> DesktopUser::waitForText(const QRect& area, const QString& text, int nth) const
{
    // The first showing is looked for alone: it is found soonest.
    const auto showing = [&]() -> std::optional<QRect> {
        if (nth == 1)
            return shownText(area, text);
        // All showings are needed to count in reading order; fewer than nth means waiting on,
        // since the rest may still be drawn.
        const QVector<QRect> shown = shownTexts(area, text);
        return shown.size() >= nth ? std::optional<QRect>(shown.at(nth - 1)) : std::nullopt;
    };
    std::optional<QRect> found;
    if (!waitUntil([&] { return (found = showing()).has_value(); }, kLongWaitMs))
        snapshot(QStringLiteral("not-shown-") + text);
    return found;
}

bool DesktopUser::clickText(const QRect& area, const QString& text, int nth)
{
    const std::optional<QRect> shown = waitForText(area, text, nth);
    if (shown)
        click(shown->center(), Button1);
    return shown.has_value();
}

bool DesktopUser::focusWindow(const QString& title)
{
    const std::optional<QRect> window = waitForWindow(title);
    return window && focus(title, window->topLeft() + kNeutralSpot);
}

bool DesktopUser::focus(const QString& title, const QPoint& at)
{
    click(at, Button1);
    // The click is made once and only the focus is polled. The title must match exactly, and
    // focusedTitle finds it even when a control inside the window holds the focus.
    if (waitUntil([&] { return focusedTitle() == title; }))
        return true;
    snapshot(QStringLiteral("unfocused-") + title);
    return false;
}

bool DesktopUser::clickTextUntil(const QRect& area, const QString& text, const std::function<bool()>& answered,
                                 int nth)
{
    return tryUntil([&] { return clickText(area, text, nth); }, answered, text);
}

bool DesktopUser::clickUntil(const QPoint& at, int button, const std::function<bool()>& answered)
{
    return tryUntil(
        [&] {
            click(at, button);
            return true;
        },
        answered, QStringLiteral("click"));
}

bool DesktopUser::tryUntil(const std::function<bool()>& act, const std::function<bool()>& answered, const QString& what)
{
    // The answer is tested before each click, so one that already holds costs no click, and one
    // that came late is not undone by another.
    for (int tries = 0; tries < kClickTries && !answered(); ++tries) {
        // An act that fails ends the tries at once. For clickText that means the text did not show
        // during its whole wait, which has left a snapshot already.
        if (!act())
            return false;
        if (waitUntil(answered, kClickAnswerMs))
            return true;
    }
    if (answered())
        return true;
    snapshot(QStringLiteral("unanswered-") + what);
    return false;
}

std::optional<DesktopUser::Handle> DesktopUser::shownHandleRightOf(const QRect& label, int right) const
{
    // One row of pixels through the label's middle is enough to find the handle. With the label
    // ending at column 99 and right at 300, the strip starts at 100 and is 201 wide, so column 300
    // is included.
    const QPoint start(label.right() + 1, label.center().y());
    const std::optional<ScrollBarHandle::Shown> shown =
        ScrollBarHandle::find(look(QRect(start, QSize(right - label.right(), 1))));
    if (!shown)
        return std::nullopt;
    // The handle's columns count from the strip's start and are moved back to the screen here; its
    // rows are the label's, not measured.
    return Handle{QRect(QPoint(start.x() + shown->first, label.top()), QPoint(start.x() + shown->last, label.bottom())),
                  shown->roomBefore, shown->roomAfter};
}

void DesktopUser::snapshot(const QString& name) const
{
    const QString folder = qEnvironmentVariable("ORVEXA_SYSTEM_TEST_SNAPSHOTS");
    const int screen = DefaultScreen(display_);
    // Names are built from window titles and texts, where a slash would be taken for a folder.
    if (!folder.isEmpty())
        look(QRect(0, 0, DisplayWidth(display_, screen), DisplayHeight(display_, screen)))
            .save(folder + QLatin1Char('/') + QString(name).replace(QLatin1Char('/'), QLatin1Char('-'))
                  + QStringLiteral(".png"));
}

QString DesktopUser::focusedTitle() const
{
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(display_, &focus, &revertTo);
    const Window root = DefaultRootWindow(display_);
    // In this mode the keys go to whatever is under the pointer, so the child of the root there
    // stands for the focus. Over the bare desktop it is None, the loop below does not run, and the
    // title is empty.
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
        // Climbs to the parent until a window with a title is met; reaching the root without one
        // gives an empty title.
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

void DesktopUser::click(const QPoint& at, int button, unsigned long held)
{
    const KeyCode modifier = held ? XKeysymToKeycode(display_, held) : 0;
    // The pointer moves first, as button events happen wherever it is. The modifier goes down
    // before the button and up after it, so that the click is seen with the key held; a key symbol
    // the keymap lacks gives code 0 and is left out.
    XTestFakeMotionEvent(display_, DefaultScreen(display_), at.x(), at.y(), CurrentTime);
    if (modifier)
        XTestFakeKeyEvent(display_, modifier, True, CurrentTime);
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), True, CurrentTime);
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), False, CurrentTime);
    if (modifier)
        XTestFakeKeyEvent(display_, modifier, False, CurrentTime);
    XFlush(display_);
}

void DesktopUser::drag(const QPoint& from, const QPoint& to, int button)
{
    constexpr int kSteps = 8;
    XTestFakeMotionEvent(display_, DefaultScreen(display_), from.x(), from.y(), CurrentTime);
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), True, CurrentTime);
    for (int step = 1; step <= kSteps; ++step) {
        // Multiplying before dividing makes the last step land exactly on to: a drag of 80 pixels
        // moves by 10 each step.
        const QPoint at = from + (to - from) * step / kSteps;
        // The last argument is a delay in milliseconds before the event. CurrentTime is 0, so the
        // press comes at once, while the eight moves and the release are spread over about 180 ms
        // and the program sees a movement rather than a jump.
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
        // Column 0 of the keymap is the symbol the key gives unshifted. On a common layout 'a'
        // matches it and is pressed alone, while 'A' is on the same key, differs from its 'a', and
        // is pressed with Shift.
        const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != symbol;
        press(symbol, shifted ? XK_Shift_L : 0);
    }
}
