/*
 * Marks the transport of the current working mode as unattended while the object lives; other
 * modes touch none.
 */
#include "PlayerCommandScope.h"

#include "CentralHub.h"
#include "SerialLink.h"
#include "SocketLink.h"

// The links are chosen once, so a mode change meanwhile still clears the mark on the same link.
PlayerCommandScope::PlayerCommandScope(const CentralHub& hub)
    : m_serial(hub.getWorkingMode() == WorkingSendingCard ? hub.getSerialLink() : nullptr)
    , m_socket(hub.getWorkingMode() == WorkingPlayerBox || hub.getWorkingMode() == WorkingPlayerBoxW1
                   ? hub.getSocketLink()
                   : nullptr)
{
    setUnattended(true);
}

PlayerCommandScope::~PlayerCommandScope()
{
    setUnattended(false);
}

void PlayerCommandScope::setUnattended(bool unattended)
{
    if (m_serial)
        m_serial->setUnattended(unattended);
    if (m_socket)
        m_socket->setUnattended(unattended);
}
