#pragma once

#include <QMap>
#include <QPoint>

#include <cstdint>

// One output area of one sending card as the connection editor worked it out:
// the area's top-left pixel and its size, each under the area's key (0 or 1).
struct SendCardPortShip {
    int32_t sendNum = 0; // compared with the sending card's address
    int32_t portNum = 0; // 0: the first area, anything else: the second
    QMap<int, QPoint> portPosMap;
    QMap<int, QPoint> portSizeMap; // x width, y height

    bool operator==(const SendCardPortShip& other) const
    {
        return sendNum == other.sendNum && portNum == other.portNum && portPosMap == other.portPosMap
               && portSizeMap == other.portSizeMap;
    }
};
