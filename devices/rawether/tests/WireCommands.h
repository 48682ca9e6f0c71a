#pragma once

#include <QByteArray>

#include <cstddef>
#include <vector>

class PacketSocket;
class RawEtherLink;

// What the peer reads of one command frame.
struct WireCommand {
    unsigned char command;
    int card;
    unsigned extra; // the low byte, or all 32 bits for a firmware block
    QByteArray payload;
};

// Commands leave only with pictures: offers empty pictures on link until count
// commands arrived at peer (first copies only) or the runs are used up.
std::vector<WireCommand> commandsAtPeer(RawEtherLink& link, PacketSocket& peer, size_t count);
