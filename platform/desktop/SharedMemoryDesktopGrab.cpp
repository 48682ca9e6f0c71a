#include "SharedMemoryDesktopGrab.h"

#include "DesktopGrab.h"

#include <QDebug>
#include <QX11Info>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

// After Qt's headers: Xlib's macros (None, Bool) would break them.
#include <X11/Xlib.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace {

// A reply or error of xcb's, which the caller frees.
template <typename T>
struct Freed {
    void operator()(T* pointer) const { std::free(pointer); }
};
template <typename T>
using XcbPointer = std::unique_ptr<T, Freed<T>>;

// The image's memory goes with the last picture that shows it.
void detachMemory(void* address)
{
    shmdt(address);
}

} // namespace

// A connection of the grabber's own to the X server, the root window grabbed and the
// image it shares with the server.
class SharedMemoryDesktopGrab::Server {
public:
    ~Server()
    {
        dropImage();
        xcb_disconnect(m_connection);
    }

    // Connected, with a server that can share memory with this process; null, and
    // why not in reason, otherwise.
    static std::unique_ptr<Server> connect(QString& reason)
    {
        if (!QX11Info::isPlatformX11() || !QX11Info::display()) {
            reason = QStringLiteral("the desktop is not an X11 display");
            return nullptr;
        }
        const char* name = XDisplayString(QX11Info::display());
        if (!isLocal(name)) {
            reason = QStringLiteral("the X display %1 is on another host").arg(QString::fromLocal8Bit(name));
            return nullptr;
        }
        std::unique_ptr<Server> server(new Server(xcb_connect(name, nullptr)));
        if (xcb_connection_has_error(server->m_connection)) {
            reason = QStringLiteral("no connection to the X display %1").arg(QString::fromLocal8Bit(name));
            return nullptr;
        }
        reason = server->findRoot(QX11Info::appScreen());
        if (reason.isEmpty())
            reason = server->checkSharedMemory();
        if (!reason.isEmpty())
            return nullptr;
        return server;
    }

    QImage grab(const QRect& rect, QString& failure)
    {
        if (m_picture.size() != rect.size() || !m_picture.isDetached()) {
            dropImage();
            failure = makeImage(rect.size());
            if (!failure.isEmpty())
                return QImage();
        }
        const QRect root = rootRect();
        if (root.isNull())
            return QImage();
        const QRect shown = rect & root;
        if (!shown.isEmpty() && !read(shown))
            return QImage();
        finish(shown.translated(-rect.topLeft()));
        return m_picture;
    }

private:
    explicit Server(xcb_connection_t* connection) : m_connection(connection) {}

    // Shared memory is only shared with a server on this host, reached through its
    // local socket; a display through TCP may be forwarded from anywhere.
    static bool isLocal(const char* name)
    {
        char* host = nullptr;
        int display = 0;
        int screen = 0;
        if (!xcb_parse_display(name, &host, &display, &screen))
            return false;
        const bool local = !host || host[0] == '\0' || std::strcmp(host, "unix") == 0;
        std::free(host);
        return local;
    }

    QString findRoot(int screenNumber)
    {
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        if (screens.rem == 0)
            return QStringLiteral("the X display has no screen %1").arg(screenNumber);
        const xcb_screen_t* screen = screens.data;
        m_root = screen->root;
        // 32-bit pixels whose bytes lie as a QImage's RGB32 ones in this host's memory.
        const uint8_t hostOrder =
            Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
        bool rgb32 = setup->image_byte_order == hostOrder && hasVisualOfRgb32(screen);
        for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem > 0; xcb_format_next(&formats)) {
            if (formats.data->depth == screen->root_depth)
                rgb32 = rgb32 && formats.data->bits_per_pixel == 32;
        }
        if (!rgb32)
            return QStringLiteral("the desktop's pixels (depth %1) are not 32-bit RGB").arg(screen->root_depth);
        return QString();
    }

    static bool hasVisualOfRgb32(const xcb_screen_t* screen)
    {
        for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem > 0; xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
                 xcb_visualtype_next(&visuals)) {
                const xcb_visualtype_t* visual = visuals.data;
                if (visual->visual_id == screen->root_visual)
                    return depths.data->depth == 24 && visual->red_mask == 0xFF0000u
                        && visual->green_mask == 0x00FF00u && visual->blue_mask == 0x0000FFu;
            }
        }
        return false;
    }

    QString checkSharedMemory()
    {
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(m_connection, &xcb_shm_id);
        XcbPointer<xcb_shm_query_version_reply_t> version(
            extension && extension->present
                ? xcb_shm_query_version_reply(m_connection, xcb_shm_query_version(m_connection), nullptr)
                : nullptr);
        if (!version)
            return QStringLiteral("the X server has no MIT-SHM");
        return QString();
    }

    // A segment of the size's image, attached here and by the server; the segment
    // is marked for removal at once, so that it goes with its last user, this
    // process ending in any way included.
    QString makeImage(const QSize& size)
    {
        const size_t bytes = size_t(size.width()) * size_t(size.height()) * 4;
        const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (id < 0) {
            const int error = errno;
            return QStringLiteral("no shared memory of %1 bytes: %2")
                .arg(bytes)
                .arg(QString::fromLocal8Bit(strerror(error)));
        }
        void* address = shmat(id, nullptr, 0);
        if (address == reinterpret_cast<void*>(-1)) {
            const int error = errno;
            shmctl(id, IPC_RMID, nullptr);
            return QStringLiteral("shared memory not attached: %1").arg(QString::fromLocal8Bit(strerror(error)));
        }
        const xcb_shm_seg_t segment = xcb_generate_id(m_connection);
        XcbPointer<xcb_generic_error_t> refused(
            xcb_request_check(m_connection, xcb_shm_attach_checked(m_connection, segment, uint32_t(id), 0)));
        shmctl(id, IPC_RMID, nullptr);
        if (refused || xcb_connection_has_error(m_connection)) {
            shmdt(address);
            return QStringLiteral("the X server cannot attach this process's shared memory");
        }
        m_segment = segment;
        m_picture = QImage(static_cast<uchar*>(address), size.width(), size.height(), size.width() * 4,
                           QImage::Format_RGB32, detachMemory, address);
        return QString();
    }

    // The server lets the image go before this returns; its memory goes with the
    // last picture.
    void dropImage()
    {
        if (m_segment != 0)
            std::free(xcb_request_check(m_connection, xcb_shm_detach_checked(m_connection, m_segment)));
        m_segment = 0;
        m_picture = QImage();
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

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    xcb_shm_seg_t m_segment = 0;
    QImage m_picture;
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
        m_server = Server::connect(reason);
        if (!m_server)
            fallBack(reason);
    }
    return m_server != nullptr;
}

void SharedMemoryDesktopGrab::fallBack(const QString& reason)
{
    m_server.reset();
    qInfo().noquote() << "The desktop is grabbed without shared memory (slower):" << reason;
}
