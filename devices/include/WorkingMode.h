#pragma once

#include <cstdint>

// The hub's choice of device family: which manager is active, over which transport.
enum WorkingMode : int32_t {
    WorkingRawEthernet = 0, // LedScreenManager over RawEtherLink
    WorkingSendingCard = 1, // TransmitterDeck over SerialLink
    WorkingPlayerBox = 2,   // MediaCrate over SocketLink
    WorkingAuxCard = 8,     // active manager unchanged, AuxBoard wired by CommMode
    WorkingPlayerBoxW1 = 13 // MediaCrate in its W1 flow over SocketLink
};
