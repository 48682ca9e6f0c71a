/*
 * Wraps a command for a multi-function card in one reused buffer, so what data() points at holds
 * only until the next build.
 */
#include "MultiFunctionFrame.h"

#include "Crc16.h"

#include <cstring>

int MultiFunctionFrame::build(uchar command, const uchar* payload, int payloadLength, uchar address,
                              uchar cardIndex)
{
    if (payloadLength < 0 || payloadLength > kMaxLength - kOverhead || (payloadLength > 0 && !payload))
        return -1;
    m_buffer.fill(0);
    const int total = payloadLength + kOverhead;
    const uchar header[20] = {0xAA, 0x88, uchar(total), uchar(total >> 8), address, cardIndex, 0x00, 0x01, 0xF2, 0x01,
                              0x00, command, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    std::memcpy(m_buffer.data(), header, sizeof header);
    if (payloadLength > 0)
        std::memcpy(m_buffer.data() + sizeof header, payload, size_t(payloadLength));
    // The CRC covers all bytes before it: a 2-byte payload gives total 24, CRC over bytes 0 to 21,
    // stored at 22 and 23.
    const int covered = total - 2;
    const quint16 crc = Crc16::GetCRC(m_buffer.data(), size_t(covered));
    m_buffer[covered] = uchar(crc);
    m_buffer[covered + 1] = uchar(crc >> 8);
    return total;
}
