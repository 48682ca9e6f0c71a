/*
 * Assembles a request frame in the member buffer: header, payload, then a checksum over both. A
 * rejected payload leaves the previous frame and length in place.
 */
#include "CmdPackage.h"

#include "Crc16.h"

#include <cstring>

uint8_t CmdPackage::address(int sendCard, int port)
{
    // Card 2 on port 1 gives 0x12; a card number above 15 would spill into the port nibble.
    return static_cast<uint8_t>(sendCard | (port << 4));
}

int CmdPackage::build(uint8_t command, const uint8_t* payload, int payloadLength, uint8_t address,
                      uint8_t recvCardIndex)
{
    if (payloadLength < 0 || payloadLength > kMaxPayload || (payloadLength > 0 && !payload))
        return -1;
    // Clears the old frame, so payload must not point into this buffer.
    buffer_.fill(0);
    const int total = payloadLength + kOverhead;
    const uint8_t header[kHeaderLength] = {kStart1, kStart2,
                                           static_cast<uint8_t>(total),
                                           static_cast<uint8_t>(total >> 8),
                                           address, recvCardIndex, 0, 0, command};
    std::memcpy(buffer_.data(), header, kHeaderLength);
    if (payloadLength > 0)
        std::memcpy(buffer_.data() + kHeaderLength, payload, static_cast<size_t>(payloadLength));
    // A 3-byte payload covers 12 bytes, putting the checksum at offsets 12 and 13 of 14.
    const int covered = kHeaderLength + payloadLength;
    const uint16_t crc = Crc16::GetCRC(buffer_.data(), static_cast<size_t>(covered));
    buffer_[covered] = static_cast<uint8_t>(crc);
    buffer_[covered + 1] = static_cast<uint8_t>(crc >> 8);
    length_ = total;
    return total;
}
