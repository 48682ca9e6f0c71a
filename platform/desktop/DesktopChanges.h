#pragma once

#include <QRect>
#include <QRegion>
#include <QString>

#include <xcb/xcb.h>

#include <memory>

// What the X server drew on the desktop (the root window and every window it
// shows) since the desktop was last read, as its DAMAGE extension tells a
// connection: whether an area may now look otherwise than it was read.
//
// The server tells each part drawn since the last restart() with an event on the
// connection, a part once only: what is drawn again and again outside the areas
// asked about costs an event at its first time, no more. drawnIn() looks at the
// events that came before the connection's last reply, so a caller that has just
// had a reply (any round trip) knows of all the server drew before it asked.
//
// One thread uses an object; no other user of the connection takes its events.
class DesktopChanges {
public:
    // Watching from now on; null, and why in reason, where the server has no DAMAGE.
    static std::unique_ptr<DesktopChanges> watch(xcb_connection_t* connection, xcb_window_t root, QString& reason);
    ~DesktopChanges();
    DesktopChanges(const DesktopChanges&) = delete;
    DesktopChanges& operator=(const DesktopChanges&) = delete;

    // Whether anything drawn since the last restart, told before the connection's
    // last reply, shows in area (desktop pixels).
    bool drawnIn(const QRect& area);
    // The desktop is about to be read: what was drawn so far is forgotten, and what
    // is drawn from now on is told again. Sent with the connection's next request.
    void restart();

private:
    DesktopChanges(xcb_connection_t* connection, uint32_t damage, uint8_t notifyEvent);

    xcb_connection_t* m_connection;
    uint32_t m_damage;
    uint8_t m_notifyEvent;
    // All told since the last restart, whatever area was asked about.
    QRegion m_drawn;
};
