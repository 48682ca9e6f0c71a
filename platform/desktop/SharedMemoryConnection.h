#pragma once

#include <QString>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstddef>
#include <cstdlib>
#include <memory>

// A reply or error of xcb's, which the holder frees.
template <typename T>
struct XcbFreed {
    void operator()(T* pointer) const { std::free(pointer); }
};
template <typename T>
using XcbPointer = std::unique_ptr<T, XcbFreed<T>>;

// A connection of its own to the X display Qt shows on, made only where that server
// can share memory with this process (MIT-SHM) in 32-bit RGB pixels laid out as a
// QImage's Format_RGB32: a local display, its screen's visual and pixmap format
// 32-bit RGB in this host's byte order. It makes segments of memory attached here
// and by the server, and lets the server detach them.
//
// xcb is thread-safe: any thread may use the connection. The memory of a segment is
// the caller's to shmdt once neither it nor the server reads it any more.
class SharedMemoryConnection {
public:
    // Memory attached in this process at address and by the server as id.
    struct Segment {
        xcb_shm_seg_t id = 0;
        void* address = nullptr;
    };

    // Connected to Qt's display, checked; null, and why not in reason, otherwise.
    static std::unique_ptr<SharedMemoryConnection> connect(QString& reason);
    ~SharedMemoryConnection();
    SharedMemoryConnection(const SharedMemoryConnection&) = delete;
    SharedMemoryConnection& operator=(const SharedMemoryConnection&) = delete;

    xcb_connection_t* connection() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    // Whether windows of the depth hold 32-bit pixels, as a QImage's RGB32 ones.
    bool hasPixelsOfRgb32(uint8_t depth) const;

    // What the server may do with a segment's memory: read it only (pictures it
    // puts on windows), or write it too (pictures it grabs into it). Any client of
    // the display can name a segment by its id; only what the server writes can
    // they write there.
    enum class ServerAccess { ReadOnly, ReadWrite };

    // A segment of bytes, zeroed, attached here and by the server with access; the
    // kernel removes it with its last user, this process ending in any way
    // included, from before the server is asked to attach it. A segment with id 0,
    // and why in failure, when the kernel or the server refuses.
    Segment attach(size_t bytes, ServerAccess access, QString& failure);
    // The server lets the segment go, before this returns when waitForServer is set.
    void detach(xcb_shm_seg_t id, bool waitForServer);

private:
    explicit SharedMemoryConnection(xcb_connection_t* connection) : m_connection(connection) {}
    QString findRoot(int screenNumber);
    QString checkSharedMemory();

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
};
