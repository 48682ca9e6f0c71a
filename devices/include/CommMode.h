#pragma once

#include <cstdint>

// How device frames travel.
enum CommMode : int32_t {
    CommRawEthernet = 0,
    CommSerialDirect = 1,     // the cards answer on the serial port itself
    CommNetwork = 2,          // UDP and TCP
    CommSerialViaSendCard = 4 // multi-function cards behind sending cards
};
