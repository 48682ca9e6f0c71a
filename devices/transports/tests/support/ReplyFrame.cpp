/*
 * Builds device replies for simulated peers: both public functions assemble a body, and one helper
 * adds the header, the length and the checksum.
 */
#include "ReplyFrame.h"

#include "Crc16.h"

namespace {

// Everything after the receiving-card index, framed and closed with the CRC.
QByteArray framed(uchar address, uchar recvCardIndex, const QByteArray& body)
{
    // Six header bytes, the body and two CRC bytes: a body of just the code gives 6 + 1 + 2 = 9,
    // sent as 09 00.
    const int length = 6 + body.size() + 2;
    QByteArray frame;
    frame.append(char(0xAA)).append(char(0x88)).append(char(length & 0xFF)).append(char(length >> 8));
    frame.append(char(address)).append(char(recvCardIndex)).append(body);
    // Computed before its own bytes are appended, so it covers the start marker and length too.
    const quint16 crc = Crc16::GetCRC(frame.constData(), size_t(frame.size()));
    frame.append(char(crc & 0xFF)).append(char(crc >> 8));
    return frame;
}

} // namespace

QByteArray replyFrame(uchar address, uchar code, uchar subCode, const QByteArray& data, uchar recvCardIndex)
{
    return framed(address, recvCardIndex, QByteArray(1, char(code)).append(char(subCode)).append(data));
}

QByteArray shortReplyFrame(uchar address, uchar code)
{
    return framed(address, 0, QByteArray(1, char(code)));
}
