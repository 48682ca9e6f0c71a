/*
 * Cuts the raw 1415-byte record into one of two payloads, a header followed by that chunk's bytes.
 */
#include "ScanPointChunks.h"

#include <QtEndian>

#include <cstring>

int ScanPointChunks::fill(const scanPoint_para& points, int chunk, uint8_t* payload)
{
    constexpr uint8_t kTableFollows = 2;
    const int length = chunk == 0 ? kFirstLength : int(sizeof points) - kFirstLength;
    // Clears byte 1 of the header and the space behind the shorter second chunk.
    std::memset(payload, 0, kMaxPayload);
    payload[0] = kTableFollows;
    qToLittleEndian<quint16>(quint16(chunk), payload + 2);
    qToLittleEndian<quint16>(quint16(length), payload + 4);
    std::memcpy(payload + kHeader, reinterpret_cast<const uint8_t*>(&points) + kFirstLength * chunk,
                size_t(length));
    return length;
}
