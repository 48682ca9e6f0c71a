#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QtGlobal>

#include <deque>
#include <map>
#include <memory>

// Frame buffers in memory shared with the X server (MIT-SHM), which the server can
// show on a window with no copy in this process. One per process, for Qt's display,
// on a connection of its own.
//
// An image made here lives in a segment of its own, attached by the server; the
// segment goes with the image's last copy (the server lets it go then), the memory
// object gone or not. A picture put on a window stays referenced here until the
// server has read it, so that nobody writes into it meanwhile: a writer that finds
// its picture shared (QImage::isDetached) draws into a fresh image. The memory
// handles no events of its own: the pictures the server has read are let go at the
// next put, and at most a few stay unread, the next put waiting for the server.
//
// Threads: image() and holds() on any thread (the engine's), put() on one (the GUI
// thread), an image's last copy may go on any thread.
class SharedFrameMemory {
public:
    // The smallest picture worth a segment: a small one costs a put more than it saves.
    static constexpr qsizetype kMinimumBytes = 256 * 1024;

    // The display's frame memory; null where the memory cannot be shared (not xcb,
    // a remote display, no MIT-SHM, no 32-bit RGB format), said once in the log.
    static std::shared_ptr<SharedFrameMemory> forDisplay();
    ~SharedFrameMemory();
    SharedFrameMemory(const SharedFrameMemory&) = delete;
    SharedFrameMemory& operator=(const SharedFrameMemory&) = delete;

    // A black image of the size: in a segment attached to the server for
    // Format_RGB32 from kMinimumBytes up, a plain QImage otherwise and on any failure
    // (segment limits reached, server refusing; said once in the log).
    QImage image(const QSize& size, QImage::Format format);
    // Whether all of the picture's pixels lie in one of this memory's segments.
    bool holds(const QImage& picture) const;
    // Has the server draw the part source of the picture at to in the X window
    // (an id from QWidget::winId() of a top-level window; window coordinates), only
    // inside clip (window coordinates), and keeps the picture until the server has
    // read it. False, and nothing drawn, when the picture is not held here, the
    // window's depth is not one of 32-bit pixels (24 or 32) or the connection is gone.
    // Flushes the connection.
    bool put(const QImage& picture, const QRect& source, quint32 window, const QPoint& to, const QRegion& clip);

private:
    class Segments;
    // A window's depth and, where its pixels are 32-bit, the graphics context to put with.
    struct Window {
        quint8 depth = 0;
        quint32 gc = 0;
    };
    // A picture put, the number of the request that put it and the window it went to.
    struct Put {
        quint32 sequence;
        quint32 window;
        QImage picture;
    };

    explicit SharedFrameMemory(std::shared_ptr<Segments> segments);
    // The window known or asked of the server; null where a picture cannot be put on it.
    const Window* windowOf(quint32 window);
    void forget(quint32 window);
    void setClip(quint32 gc, const QRegion& clip);
    // Lets go of the pictures the server has read, as its events and errors tell.
    void readEvents();
    void releaseUpTo(quint32 sequence);
    // The server refused a put (a window gone, or another of the same number now).
    void refused(quint32 sequence);
    // Waits until the server has read every picture put, and lets them all go.
    void roundTrip();

    std::shared_ptr<Segments> m_segments;
    // The GUI thread's alone.
    std::map<quint32, Window> m_windows;
    std::deque<Put> m_puts;
};
