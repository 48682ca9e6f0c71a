/*
 * Opens a further connection to the X display Qt shows on and makes System V memory segments
 * attached both here and by that server. connect() tests the platform, the display's name, the
 * connection, the screen's pixels and MIT-SHM in that order, and the first failure ends it with a
 * reason for the caller. On a connection that passed, attach() makes a segment and detach() has
 * the server drop it; unmapping the memory here is then left to the caller.
 */
#include "SharedMemoryConnection.h"

#include <QX11Info>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cerrno>
#include <cstring>

// After Qt's headers: Xlib's macros (None, Bool) would break them.
#include <X11/Xlib.h>

namespace {

// Shared memory is only shared with a server on this host, reached through its
// local socket; a display through TCP may be forwarded from anywhere.
bool isLocal(const char* name)
{
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    if (!xcb_parse_display(name, &host, &display, &screen))
        return false;
    // ":0" leaves the host empty and passes, while "localhost:10.0", the usual form of a display
    // forwarded by ssh, names a host and is refused.
    const bool local = !host || host[0] == '\0' || std::strcmp(host, "unix") == 0;
    std::free(host);
    return local;
}

bool hasVisualOfRgb32(const xcb_screen_t* screen)
{
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem > 0; xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0; xcb_visualtype_next(&visuals)) {
            const xcb_visualtype_t* visual = visuals.data;
            // Only the root window's own visual decides, whatever others the screen offers: a root
            // of depth 30 fails even beside a 24-bit visual.
            if (visual->visual_id == screen->root_visual)
                return depths.data->depth == 24 && visual->red_mask == 0xFF0000u && visual->green_mask == 0x00FF00u
                    && visual->blue_mask == 0x0000FFu;
        }
    }
    return false;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

} // namespace

std::unique_ptr<SharedMemoryConnection> SharedMemoryConnection::connect(QString& reason)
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
    // xcb_connect never returns null, and even a failed connection must be disconnected: held by
    // the object from the start, it is on every early return.
    std::unique_ptr<SharedMemoryConnection> server(new SharedMemoryConnection(xcb_connect(name, nullptr)));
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

SharedMemoryConnection::~SharedMemoryConnection()
{
    // The server drops segments still attached through this connection; mappings in this process
    // stay.
    xcb_disconnect(m_connection);
}

bool SharedMemoryConnection::hasPixelsOfRgb32(uint8_t depth) const
{
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    // 32-bit pixels whose bytes lie as a QImage's RGB32 ones in this host's memory.
    const uint8_t hostOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    if (setup->image_byte_order != hostOrder)
        return false;
    // The depth alone does not give the pixel's size: a server may pack depth 24 into 24 bits, and
    // rows would then not match a QImage's four bytes a pixel.
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem > 0; xcb_format_next(&formats)) {
        if (formats.data->depth == depth)
            return formats.data->bits_per_pixel == 32;
    }
    return false;
}

QString SharedMemoryConnection::findRoot(int screenNumber)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    // rem counts the current screen too: asking for screen 1 of a single one steps once and leaves
    // 0.
    if (screens.rem == 0)
        return QStringLiteral("the X display has no screen %1").arg(screenNumber);
    const xcb_screen_t* screen = screens.data;
    m_root = screen->root;
    if (!hasVisualOfRgb32(screen) || !hasPixelsOfRgb32(screen->root_depth))
        return QStringLiteral("the desktop's pixels (depth %1) are not 32-bit RGB").arg(screen->root_depth);
    return QString();
}

QString SharedMemoryConnection::checkSharedMemory()
{
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(m_connection, &xcb_shm_id);
    // The version is asked only where the extension is present, since xcb shuts down a connection
    // that sends a request of a missing one.
    XcbPointer<xcb_shm_query_version_reply_t> version(
        extension && extension->present
            ? xcb_shm_query_version_reply(m_connection, xcb_shm_query_version(m_connection), nullptr)
            : nullptr);
    if (!version)
        return QStringLiteral("the X server has no MIT-SHM");
    return QString();
}

SharedMemoryConnection::Segment SharedMemoryConnection::attach(size_t bytes, ServerAccess access, QString& failure)
{
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) {
        failure = QStringLiteral("no shared memory of %1 bytes: %2").arg(bytes).arg(systemError(errno));
        return Segment();
    }
    void* address = shmat(id, nullptr, 0);
    // Marked for removal as soon as it is attached here, so that it goes with its
    // last user whenever this process ends: Linux still lets the server attach a
    // marked segment while a process has it attached.
    shmctl(id, IPC_RMID, nullptr);
    if (address == reinterpret_cast<void*>(-1)) {
        failure = QStringLiteral("shared memory not attached: %1").arg(systemError(errno));
        return Segment();
    }
    const xcb_shm_seg_t segment = xcb_generate_id(m_connection);
    const uint8_t readOnly = access == ServerAccess::ReadOnly ? 1 : 0;
    XcbPointer<xcb_generic_error_t> refused(
        xcb_request_check(m_connection, xcb_shm_attach_checked(m_connection, segment, uint32_t(id), readOnly)));
    // The check waits for the server's answer, so an id returned is already attached there. It
    // also gives null when the connection breaks, hence the second test.
    if (refused || xcb_connection_has_error(m_connection)) {
        // The segment is already marked for removal, so dropping this last mapping frees it.
        shmdt(address);
        failure = QStringLiteral("the X server cannot attach this process's shared memory");
        return Segment();
    }
    return Segment{segment, address};
}

void SharedMemoryConnection::detach(xcb_shm_seg_t id, bool waitForServer)
{
    if (waitForServer) {
        std::free(xcb_request_check(m_connection, xcb_shm_detach_checked(m_connection, id)));
        return;
    }
    xcb_shm_detach(m_connection, id);
    // Without the flush the request could sit in xcb's buffer and the server would keep the memory
    // alive.
    xcb_flush(m_connection);
}
