#include "DesktopChanges.h"

#include <xcb/damage.h>

#include <cstdlib>

namespace {

// The event's kind without the bit of one sent by another client.
constexpr uint8_t kEventKind = 0x7F;

} // namespace

std::unique_ptr<DesktopChanges> DesktopChanges::watch(xcb_connection_t* connection, xcb_window_t root,
                                                      QString& reason)
{
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!extension || !extension->present) {
        reason = QStringLiteral("the X server has no DAMAGE extension");
        return nullptr;
    }
    // The server takes no other request of the extension before its version is asked.
    std::free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    const xcb_damage_damage_t damage = xcb_generate_id(connection);
    // Each part drawn is told once until the damage is subtracted, so that what
    // goes on changing where nobody looks costs no stream of events.
    xcb_generic_error_t* refused = xcb_request_check(
        connection,
        xcb_damage_create_checked(connection, damage, root, XCB_DAMAGE_REPORT_LEVEL_DELTA_RECTANGLES));
    if (refused) {
        std::free(refused);
        reason = QStringLiteral("the X server does not tell what is drawn on the desktop");
        return nullptr;
    }
    return std::unique_ptr<DesktopChanges>(
        new DesktopChanges(connection, damage, uint8_t(extension->first_event + XCB_DAMAGE_NOTIFY)));
}

DesktopChanges::DesktopChanges(xcb_connection_t* connection, uint32_t damage, uint8_t notifyEvent)
    : m_connection(connection), m_damage(damage), m_notifyEvent(notifyEvent)
{
}

DesktopChanges::~DesktopChanges()
{
    xcb_damage_destroy(m_connection, m_damage);
    xcb_flush(m_connection);
}

bool DesktopChanges::drawnIn(const QRect& area)
{
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(m_connection)) {
        if ((event->response_type & kEventKind) == m_notifyEvent) {
            const xcb_rectangle_t& drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event)->area;
            m_drawn += QRect(drawn.x, drawn.y, drawn.width, drawn.height);
        }
        std::free(event);
    }
    return m_drawn.intersects(area);
}

void DesktopChanges::restart()
{
    // What came before is in the read that follows.
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(m_connection))
        std::free(event);
    m_drawn = QRegion();
    xcb_damage_subtract(m_connection, m_damage, XCB_NONE, XCB_NONE);
}
