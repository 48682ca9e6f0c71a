#include "SharedMemoryDesktopGrab.h"

#include "DesktopChanges.h"
#include "DesktopGrab.h"
#include "SharedMemoryConnection.h"

#include <QDebug>

#include <sys/shm.h>

#include <cstring>
#include <utility>

namespace {

// The image's memory goes with the last picture that shows it.
void detachMemory(void* address)
{
    shmdt(address);
}

} // namespace

// The grabber's connection to the X server, the root window grabbed and the image it
// shares with the server.
class SharedMemoryDesktopGrab::Server {
public:
    // Without changes every grab reads the desktop.
    Server(std::unique_ptr<SharedMemoryConnection> server, std::unique_ptr<DesktopChanges> changes)
        : m_server(std::move(server))
        , m_connection(m_server->connection())
        , m_root(m_server->root())
        , m_changes(std::move(changes))
    {
    }
    ~Server() { dropImage(); }

    QImage grab(const QRect& rect, QString& failure)
    {
        // The round trip that tells the changes all the server drew before it.
        const QRect root = rootRect();
        if (root.isNull())
            return QImage();
        if (isCurrent(rect, root))
            return m_picture;
        if (m_picture.size() != rect.size() || !m_picture.isDetached()) {
            dropImage();
            failure = makeImage(rect.size());
            if (!failure.isEmpty())
                return QImage();
        }
        m_read = Read();
        if (m_changes)
            m_changes->restart();
        const QRect shown = rect & root;
        if (!shown.isEmpty() && !read(shown))
            return QImage();
        finish(shown.translated(-rect.topLeft()));
        m_read = Read{rect, root};
        return m_picture;
    }

private:
    // Where the picture was read, on a desktop of what size.
    struct Read {
        QRect rect;
        QRect root;
    };

    // Whether the picture shows the rectangle as the desktop is now: read there,
    // on a desktop of the same size, and nothing drawn there since.
    bool isCurrent(const QRect& rect, const QRect& root)
    {
        return m_changes && !m_picture.isNull() && m_read.rect == rect && m_read.root == root
            && !m_changes->drawnIn(rect & root);
    }

    // A segment of the size's image, attached here and by the server.
    QString makeImage(const QSize& size)
    {
        QString failure;
        // The server writes the grab into it.
        const SharedMemoryConnection::Segment segment = m_server->attach(
            size_t(size.width()) * size_t(size.height()) * 4, SharedMemoryConnection::ServerAccess::ReadWrite, failure);
        if (segment.id == 0)
            return failure;
        m_segment = segment.id;
        m_picture = QImage(static_cast<uchar*>(segment.address), size.width(), size.height(), size.width() * 4,
                           QImage::Format_RGB32, detachMemory, segment.address);
        return QString();
    }

    // The server lets the image go before this returns; its memory goes with the
    // last picture.
    void dropImage()
    {
        if (m_segment != 0)
            m_server->detach(m_segment, true);
        m_segment = 0;
        m_picture = QImage();
        m_read = Read();
    }

    QRect rootRect() const
    {
        XcbPointer<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, m_root), nullptr));
        return geometry ? QRect(0, 0, geometry->width, geometry->height) : QRect();
    }

    // The part of the desktop shown, packed at the start of the image.
    bool read(const QRect& shown)
    {
        const xcb_shm_get_image_cookie_t cookie = xcb_shm_get_image(
            m_connection, m_root, int16_t(shown.x()), int16_t(shown.y()), uint16_t(shown.width()),
            uint16_t(shown.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, m_segment, 0);
        xcb_generic_error_t* error = nullptr;
        XcbPointer<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(m_connection, cookie, &error));
        std::free(error);
        return reply != nullptr;
    }

    // Moves the rows read into their places in the picture (shown, in its
    // coordinates), blackens the rest and makes every pixel opaque, as RGB32 wants:
    // the server leaves the top byte as it likes.
    void finish(const QRect& shown)
    {
        uchar* bits = m_picture.bits();
        const int width = m_picture.width();
        if (!shown.isEmpty() && shown.size() != m_picture.size()) {
            // Bottom up: each row moves to the same or a later place, past the rows not moved yet.
            const size_t rowBytes = size_t(shown.width()) * 4;
            for (int y = shown.height() - 1; y >= 0; --y) {
                uchar* to = bits + (size_t(y + shown.y()) * size_t(width) + size_t(shown.x())) * 4;
                std::memmove(to, bits + size_t(y) * rowBytes, rowBytes);
            }
        }
        for (int y = 0; y < m_picture.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(bits + size_t(y) * size_t(width) * 4);
            if (y < shown.top() || y > shown.bottom()) {
                std::fill(row, row + width, 0xFF000000u);
                continue;
            }
            std::fill(row, row + shown.left(), 0xFF000000u);
            for (int x = shown.left(); x <= shown.right(); ++x)
                row[x] |= 0xFF000000u;
            std::fill(row + shown.right() + 1, row + width, 0xFF000000u);
        }
    }

    std::unique_ptr<SharedMemoryConnection> m_server;
    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    std::unique_ptr<DesktopChanges> m_changes;
    xcb_shm_seg_t m_segment = 0;
    QImage m_picture;
    Read m_read;
};

SharedMemoryDesktopGrab::SharedMemoryDesktopGrab() : SharedMemoryDesktopGrab(&DesktopGrab::grab) {}

SharedMemoryDesktopGrab::SharedMemoryDesktopGrab(Fallback fallback) : m_fallback(std::move(fallback)) {}

SharedMemoryDesktopGrab::~SharedMemoryDesktopGrab() = default;

QImage SharedMemoryDesktopGrab::grab(const QRect& rect)
{
    if (rect.isEmpty())
        return QImage();
    if (!serverReady())
        return m_fallback(rect);
    QString failure;
    const QImage picture = m_server->grab(rect, failure);
    if (failure.isEmpty())
        return picture;
    fallBack(failure);
    return m_fallback(rect);
}

bool SharedMemoryDesktopGrab::sharesMemory() const
{
    return m_server != nullptr;
}

void SharedMemoryDesktopGrab::letGo()
{
    if (!m_server)
        return;
    m_server.reset();
    m_triedServer = false;
}

bool SharedMemoryDesktopGrab::serverReady()
{
    if (!m_triedServer) {
        m_triedServer = true;
        QString reason;
        std::unique_ptr<SharedMemoryConnection> server = SharedMemoryConnection::connect(reason);
        if (server) {
            std::unique_ptr<DesktopChanges> changes = watchChanges(*server);
            m_server = std::make_unique<Server>(std::move(server), std::move(changes));
        } else {
            fallBack(reason);
        }
    }
    return m_server != nullptr;
}

std::unique_ptr<DesktopChanges> SharedMemoryDesktopGrab::watchChanges(const SharedMemoryConnection& server)
{
    QString reason;
    std::unique_ptr<DesktopChanges> changes = DesktopChanges::watch(server.connection(), server.root(), reason);
    if (!changes && !m_toldUnwatched) {
        m_toldUnwatched = true;
        qInfo().noquote() << "The desktop is read whole at every grab, changed or not:" << reason;
    }
    return changes;
}

void SharedMemoryDesktopGrab::fallBack(const QString& reason)
{
    m_server.reset();
    qInfo().noquote() << "The desktop is grabbed without shared memory (slower):" << reason;
}
