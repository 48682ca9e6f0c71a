#include "SharedFrameMemory.h"

#include "SharedMemoryConnection.h"

#include <QDebug>

#include <sys/shm.h>

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Pictures put and not yet known to be read; past this many, put waits for the server.
constexpr size_t kMostUnread = 3;

// Whether request a is the same as b or came before it, across the numbers' wrap.
bool notAfter(quint32 a, quint32 b)
{
    return qint32(b - a) >= 0;
}

} // namespace

// The segments the images live in, and the connection they are attached on: shared
// by the memory and every image made, whichever goes last. The registry is guarded
// by a mutex, since images come and go on any thread.
class SharedFrameMemory::Segments : public std::enable_shared_from_this<Segments> {
public:
    // A picture's segment and where its pixels start in it; id 0 for no segment's.
    struct Place {
        xcb_shm_seg_t id = 0;
        quint32 offset = 0;
    };

    explicit Segments(std::unique_ptr<SharedMemoryConnection> server) : m_server(std::move(server)) {}

    SharedMemoryConnection& server() const { return *m_server; }

    // A black RGB32 image in a segment of its own; null where none is made.
    QImage image(const QSize& size)
    {
        const size_t bytes = size_t(size.width()) * size_t(size.height()) * 4;
        QString failure;
        // The server only reads a frame: no other client can write it through the server.
        const SharedMemoryConnection::Segment segment
            = m_server->attach(bytes, SharedMemoryConnection::ServerAccess::ReadOnly, failure);
        if (segment.id == 0) {
            if (!m_saidFailure.exchange(true))
                qWarning().noquote() << "Frames are made without shared memory while it fails:" << failure;
            return QImage();
        }
        auto* pixels = static_cast<uchar*>(segment.address);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_segments[pixels] = Extent{segment.id, bytes};
        }
        QImage picture(pixels, size.width(), size.height(), size.width() * 4, QImage::Format_RGB32, &release,
                       new Release{shared_from_this(), pixels});
        picture.fill(Qt::black);
        return picture;
    }

    Place find(const QImage& picture) const
    {
        const uchar* first = picture.constBits();
        if (!first)
            return Place();
        std::lock_guard<std::mutex> lock(m_mutex);
        auto after = m_segments.upper_bound(first);
        if (after == m_segments.begin())
            return Place();
        const auto& [start, extent] = *std::prev(after);
        const size_t offset = size_t(first - start);
        if (offset + size_t(picture.sizeInBytes()) > extent.bytes)
            return Place();
        return Place{extent.id, quint32(offset)};
    }

private:
    struct Extent {
        xcb_shm_seg_t id;
        size_t bytes;
    };
    // What an image's cleanup needs: it may run after the memory object is gone.
    struct Release {
        std::shared_ptr<Segments> segments;
        uchar* pixels;
    };

    // The image's last copy went: the server lets the segment go, then this process.
    static void release(void* info)
    {
        std::unique_ptr<Release> release(static_cast<Release*>(info));
        release->segments->remove(release->pixels);
    }

    void remove(uchar* pixels)
    {
        xcb_shm_seg_t id = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto found = m_segments.find(pixels);
            id = found->second.id;
            m_segments.erase(found);
        }
        m_server->detach(id, false);
        shmdt(pixels);
    }

    std::unique_ptr<SharedMemoryConnection> m_server;
    mutable std::mutex m_mutex;
    std::map<const uchar*, Extent> m_segments;
    std::atomic<bool> m_saidFailure{false};
};

std::shared_ptr<SharedFrameMemory> SharedFrameMemory::forDisplay()
{
    static std::mutex mutex;
    static std::weak_ptr<SharedFrameMemory> current;
    static bool unavailable = false;
    std::lock_guard<std::mutex> lock(mutex);
    if (std::shared_ptr<SharedFrameMemory> memory = current.lock())
        return memory;
    if (unavailable)
        return nullptr;
    QString reason;
    std::unique_ptr<SharedMemoryConnection> server = SharedMemoryConnection::connect(reason);
    if (!server) {
        unavailable = true;
        qInfo().noquote() << "Frames are shown without shared memory (one more copy each):" << reason;
        return nullptr;
    }
    std::shared_ptr<SharedFrameMemory> memory(new SharedFrameMemory(std::make_shared<Segments>(std::move(server))));
    current = memory;
    return memory;
}

SharedFrameMemory::SharedFrameMemory(std::shared_ptr<Segments> segments) : m_segments(std::move(segments)) {}

// The pictures still put go only once the server has read them; the segments go
// with their images.
SharedFrameMemory::~SharedFrameMemory()
{
    if (!m_puts.empty())
        roundTrip();
    while (!m_windows.empty())
        forget(m_windows.begin()->first);
    xcb_flush(m_segments->server().connection());
}

QImage SharedFrameMemory::image(const QSize& size, QImage::Format format)
{
    if (format == QImage::Format_RGB32 && !size.isEmpty()
        && qsizetype(size.width()) * size.height() * 4 >= kMinimumBytes) {
        QImage shared = m_segments->image(size);
        if (!shared.isNull())
            return shared;
    }
    QImage plain(size, format);
    plain.fill(Qt::black);
    return plain;
}

bool SharedFrameMemory::holds(const QImage& picture) const
{
    return m_segments->find(picture).id != 0;
}

bool SharedFrameMemory::put(const QImage& picture, const QRect& source, quint32 window, const QPoint& to,
                            const QRegion& clip)
{
    xcb_connection_t* connection = m_segments->server().connection();
    const Segments::Place place = m_segments->find(picture);
    if (place.id == 0 || xcb_connection_has_error(connection))
        return false;
    // First, so that a window the server refused a put to is asked about again.
    readEvents();
    const Window* target = windowOf(window);
    if (!target)
        return false;
    const QRect part = source & picture.rect();
    if (part.isEmpty())
        return true;
    const QPoint at = to + part.topLeft() - source.topLeft();
    setClip(target->gc, clip);
    const xcb_void_cookie_t request = xcb_shm_put_image(
        connection, window, target->gc, uint16_t(picture.bytesPerLine() / 4), uint16_t(picture.height()),
        uint16_t(part.x()), uint16_t(part.y()), uint16_t(part.width()), uint16_t(part.height()), int16_t(at.x()),
        int16_t(at.y()), target->depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 1, place.id, place.offset);
    m_puts.push_back(Put{request.sequence, window, picture});
    if (m_puts.size() > kMostUnread)
        roundTrip();
    xcb_flush(connection);
    return true;
}

const SharedFrameMemory::Window* SharedFrameMemory::windowOf(quint32 window)
{
    auto known = m_windows.find(window);
    if (known == m_windows.end()) {
        SharedMemoryConnection& server = m_segments->server();
        xcb_connection_t* connection = server.connection();
        xcb_generic_error_t* error = nullptr;
        XcbPointer<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), &error));
        std::free(error);
        if (!geometry)
            return nullptr;
        Window& entry = m_windows[window];
        entry.depth = geometry->depth;
        if ((entry.depth == 24 || entry.depth == 32) && server.hasPixelsOfRgb32(entry.depth)) {
            entry.gc = xcb_generate_id(connection);
            const uint32_t noExposures = 0;
            xcb_create_gc(connection, entry.gc, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
        }
        known = m_windows.find(window);
    }
    return known->second.gc != 0 ? &known->second : nullptr;
}

void SharedFrameMemory::forget(quint32 window)
{
    auto known = m_windows.find(window);
    if (known == m_windows.end())
        return;
    if (known->second.gc != 0)
        xcb_free_gc(m_segments->server().connection(), known->second.gc);
    m_windows.erase(known);
}

void SharedFrameMemory::setClip(quint32 gc, const QRegion& clip)
{
    std::vector<xcb_rectangle_t> rectangles;
    rectangles.reserve(size_t(clip.rectCount()));
    for (const QRect& rect : clip)
        rectangles.push_back(xcb_rectangle_t{int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()),
                                             uint16_t(rect.height())});
    xcb_set_clip_rectangles(m_segments->server().connection(), XCB_CLIP_ORDERING_UNSORTED, gc, 0, 0,
                            uint32_t(rectangles.size()), rectangles.data());
}

// The server handles a connection's requests in order: an event or error about one
// request tells that every picture put up to it has been read. A put the server
// refused (a window gone) ends in an error instead of its completion event.
void SharedFrameMemory::readEvents()
{
    xcb_connection_t* connection = m_segments->server().connection();
    for (;;) {
        XcbPointer<xcb_generic_event_t> event(xcb_poll_for_event(connection));
        if (!event)
            return;
        if (event->response_type == 0)
            refused(event->full_sequence);
        releaseUpTo(event->full_sequence);
    }
}

// The window is asked about again at the next put to it.
void SharedFrameMemory::refused(quint32 sequence)
{
    for (const Put& put : m_puts) {
        if (put.sequence == sequence) {
            forget(put.window);
            return;
        }
    }
}

void SharedFrameMemory::releaseUpTo(quint32 sequence)
{
    while (!m_puts.empty() && notAfter(m_puts.front().sequence, sequence))
        m_puts.pop_front();
}

// A connection gone reads nothing more either: the pictures go all the same.
void SharedFrameMemory::roundTrip()
{
    xcb_connection_t* connection = m_segments->server().connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    readEvents();
    m_puts.clear();
}
