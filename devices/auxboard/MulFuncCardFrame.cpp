/*
 * Lays out one command in the form its comm mode calls for and returns the number of bytes to
 * send. On a serial line the command code decides between the wrapped and the plain form. All
 * forms share one buffer, so a frame has to be used before the next build; a payload that does not
 * fit leaves the previous frame there.
 */
#include "MulFuncCardFrame.h"

#include "Crc16.h"

#include <cstring>

namespace {

bool isCardCommand(uchar command)
{
    return command >= 0xC0 && command <= 0xCF;
}

bool fits(const uchar* payload, int length, int maximum)
{
    // A null payload passes only with length 0; the memcpy calls below rely on this test.
    return length >= 0 && length <= maximum && (length == 0 || payload);
}

} // namespace

int MulFuncCardFrame::build(CommMode mode, uchar command, const uchar* mac, uchar address, const uchar* payload,
                            int length)
{
    switch (mode) {
    case CommRawEthernet:
        // Command and address do not enter a raw frame; the payload has to bring whatever the card
        // needs of them.
        return buildRaw(mac, payload, length);
    case CommSerialDirect:
    case CommSerialViaSendCard:
        return isCardCommand(command) ? buildWrapped(command, mac, address, payload, length)
                                      : buildPlain(command, address, payload, length);
    default:
        return 0;
    }
}

int MulFuncCardFrame::buildRaw(const uchar* mac, const uchar* payload, int length)
{
    if (!fits(payload, length, kRawMaxPayload))
        return -1;
    m_buffer.fill(0);
    std::memcpy(m_buffer.data(), mac, 6);
    if (length > 0)
        std::memcpy(m_buffer.data() + 6, payload, size_t(length));
    return kRawLength;
}

int MulFuncCardFrame::buildWrapped(uchar command, const uchar* mac, uchar address, const uchar* payload, int length)
{
    if (!fits(payload, length, kWrappedMaxPayload))
        return -1;
    m_buffer.fill(0);
    // The length goes low byte first: 1040 is 0x0410, so 10 04. These 14 bytes and the MAC put the
    // payload at byte 20.
    const uchar header[14] = {CmdPackage::kStart1, CmdPackage::kStart2, uchar(kWrappedLength & 0xFF),
                              uchar(kWrappedLength >> 8), address, 0x00, 0x00, 0x01, 0xF2, 0x01, 0x00, command,
                              0x00, 0x00};
    std::memcpy(m_buffer.data(), header, sizeof header);
    std::memcpy(m_buffer.data() + sizeof header, mac, 6);
    if (length > 0)
        std::memcpy(m_buffer.data() + 20, payload, size_t(length));
    const int covered = kWrappedLength - 2;
    const quint16 crc = Crc16::GetCRC(m_buffer.data(), size_t(covered));
    m_buffer[covered] = uchar(crc);
    m_buffer[covered + 1] = uchar(crc >> 8);
    return kWrappedLength;
}

int MulFuncCardFrame::buildPlain(uchar command, uchar address, const uchar* payload, int length)
{
    const int total = m_plain.build(command, payload, length, address, 0);
    if (total < 0)
        return -1;
    m_buffer.fill(0);
    std::memcpy(m_buffer.data(), m_plain.data(), size_t(total));
    return total;
}
