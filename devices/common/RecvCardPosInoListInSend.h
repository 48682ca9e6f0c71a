#pragma once

#include "RecvCardPosInfo.h"

#include <QList>

#include <cstdint>

// One output port of one sending card with the receiving cards on it, in chain order.
struct RecvCardPosInoListInSend {
    int32_t sendNum = 0; // low nibble of the frame's address byte
    int32_t portNum = 0; // high nibble
    QList<RecvCardPosInfo> recvCardList;
};
