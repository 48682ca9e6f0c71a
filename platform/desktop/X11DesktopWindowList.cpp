#include "X11DesktopWindowList.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

#include <memory>
#include <mutex>
#include <vector>

namespace {

// One window of the tree, read once so the repeated listing costs no round trips.
struct WindowNode {
    QRect rect;
    bool viewable = false;
    std::vector<WindowNode> children; // front to back
};

// Xlib's default handler ends the process on BadWindow, which a window closed
// during the walk raises. The handler is process-wide, so walks take turns.
std::mutex& handlerMutex()
{
    static std::mutex mutex;
    return mutex;
}

int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

class ScopedErrorHandler {
public:
    ScopedErrorHandler() : lock_(handlerMutex()), previous_(XSetErrorHandler(ignoreXError)) {}
    ~ScopedErrorHandler() { XSetErrorHandler(previous_); }
    ScopedErrorHandler(const ScopedErrorHandler&) = delete;
    ScopedErrorHandler& operator=(const ScopedErrorHandler&) = delete;

private:
    std::lock_guard<std::mutex> lock_;
    XErrorHandler previous_;
};

// insideOrigin: the root position of the parent's inside (its border excluded);
// levelsLeft: how many levels below the parent are still read.
std::vector<WindowNode> readChildren(Display* display, Window parent, QPoint insideOrigin, int levelsLeft)
{
    if (levelsLeft <= 0)
        return {};
    Window root = 0;
    Window ownParent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &ownParent, &children, &count))
        return {};
    std::unique_ptr<Window, int (*)(void*)> childrenGuard(children, XFree);
    std::vector<WindowNode> nodes;
    // XQueryTree lists bottom to top; the picker wants front to back.
    for (unsigned int i = count; i-- > 0;) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes))
            continue;
        const int border = attributes.border_width;
        WindowNode node;
        node.rect = QRect(insideOrigin.x() + attributes.x, insideOrigin.y() + attributes.y,
                          attributes.width + 2 * border, attributes.height + 2 * border);
        node.viewable = attributes.map_state == IsViewable;
        // A window that is not viewable has no viewable descendants.
        if (node.viewable)
            node.children = readChildren(display, children[i], node.rect.topLeft() + QPoint(border, border),
                                         levelsLeft - 1);
        nodes.push_back(std::move(node));
    }
    return nodes;
}

void appendDescendantsOf(const WindowNode& node, QVector<QRect>& rects);

// Lists a window and then, once more for each, every descendant with its own descendants.
void appendWindow(const WindowNode& node, QVector<QRect>& rects)
{
    if (!node.viewable || rects.size() >= X11DesktopWindowList::kMaxWindowRects)
        return;
    rects.append(node.rect);
    appendDescendantsOf(node, rects);
}

void appendDescendantsOf(const WindowNode& node, QVector<QRect>& rects)
{
    if (rects.size() >= X11DesktopWindowList::kMaxWindowRects)
        return;
    for (const WindowNode& child : node.children) {
        appendWindow(child, rects);
        appendDescendantsOf(child, rects);
    }
}

} // namespace

QVector<QRect> X11DesktopWindowList::windowRects() const
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        return {};
    std::vector<WindowNode> topLevel;
    {
        ScopedErrorHandler quiet;
        topLevel = readChildren(display.get(), DefaultRootWindow(display.get()), QPoint(0, 0),
                                X11DesktopWindowList::kMaxWindowDepth);
        XSync(display.get(), False); // errors of the walk arrive while quiet
    }
    QVector<QRect> rects;
    for (const WindowNode& window : topLevel)
        appendWindow(window, rects);
    return rects;
}
