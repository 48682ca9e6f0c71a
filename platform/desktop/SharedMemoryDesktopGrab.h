#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class DesktopChanges;
class SharedMemoryConnection;

// Pictures of the desktop (the root window of the X display Qt shows on) taken
// again and again, as a sender of the desktop does many times a second. The X
// server writes each one straight into one image in memory shared with it (MIT-SHM),
// made for the area's size and reused from grab to grab: a grab allocates no
// picture and, once the image has been touched, costs no page fault.
//
// Where the memory cannot be shared (no X11 desktop, a display on another host, a
// server without MIT-SHM or that cannot attach this process's memory, a pixel format
// other than 32-bit RGB) the grabs are made the old way, said once in the log: as
// DesktopGrab makes them, or by the fallback given, for a thread that must not wait
// for the GUI thread.
//
// The X server tells the grabber what it draws (DAMAGE): where nothing was drawn
// in the rectangle since it was last grabbed, the grab asks the server for no
// pixels and hands out the last picture again, unchanged, its cacheKey() the same.
// A server that does not tell has the desktop read at every grab (said once).
//
// The picture handed out shares the image. Dropped before the next grab that
// reads, it costs nothing; kept, it stays as it was and that grab makes a fresh
// image. A picture may outlive its grabber. One thread grabs with an object, any
// thread: the shared grabs use a connection of their own, not the GUI thread.
class SharedMemoryDesktopGrab {
public:
    using Fallback = std::function<QImage(const QRect&)>;

    SharedMemoryDesktopGrab();
    explicit SharedMemoryDesktopGrab(Fallback fallback);
    ~SharedMemoryDesktopGrab();
    SharedMemoryDesktopGrab(const SharedMemoryDesktopGrab&) = delete;
    SharedMemoryDesktopGrab& operator=(const SharedMemoryDesktopGrab&) = delete;

    // As DesktopGrab::grab: the rectangle in desktop pixels, parts off the desktop
    // black, 32-bit RGB; null for an empty rectangle or when the display is gone.
    QImage grab(const QRect& rect);
    // Whether the grabs so far were made in shared memory; false before the first.
    bool sharesMemory() const;
    // Lets the image and the connection go, as a grabber that stops for a while
    // does: the next grab connects again. One that grabs the old way stays so.
    void letGo();

private:
    class Server;
    // Connects at the first grab; on failure says why once and keeps to the old way.
    bool serverReady();
    // What is drawn on the server's desktop, null where it does not tell (said once).
    std::unique_ptr<DesktopChanges> watchChanges(const SharedMemoryConnection& server);
    void fallBack(const QString& reason);

    Fallback m_fallback;
    std::unique_ptr<Server> m_server;
    bool m_triedServer = false;
    bool m_toldUnwatched = false;
};
