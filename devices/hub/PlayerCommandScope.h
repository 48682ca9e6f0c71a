#pragma once

class CentralHub;
class SerialLink;
class SocketLink;

// While it lives, the batches started on the serial line and to the player boxes
// are the player's commands, with no operator waiting in this program: they show
// no progress, and what they miss is logged, not put up in a box. One at a time:
// it clears the mark when it ends.
class PlayerCommandScope {
public:
    explicit PlayerCommandScope(const CentralHub& hub);
    ~PlayerCommandScope();
    PlayerCommandScope(const PlayerCommandScope&) = delete;
    PlayerCommandScope& operator=(const PlayerCommandScope&) = delete;

private:
    void setUnattended(bool unattended);

    SerialLink* m_serial;
    SocketLink* m_socket;
};
